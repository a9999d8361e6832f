#pragma once

namespace mirvel {

// The built-in values behind the remote-configuration keys (see RmtCfgDef). SC and CD are seconds.
struct RmtDef {
    static constexpr const char* DEF_AD_RS = "8,2";   // Random weights of the two ad channels.
    static constexpr const char* DEF_AD_OD = "0,1";   // Their order.
    static constexpr const char* DEF_GAME_ORDER = ""; // Game ids joined by commas; empty leaves it to the catalogue.
    static constexpr int DEF_AD_SS = 1;
    static constexpr int DEF_ITL_CD_SC = 60;
    static constexpr int DEF_ITL_ROOKIE_CD_SC = 120;
    static constexpr int DEF_ROOKIE_PROTECT_SC = 86400;
    static constexpr int SPEC_GOODS_DURATION = 3600;
    static constexpr int SPEC_GOODS_TRIGGER_CD = 86400;
    static constexpr const char* DEF_AD_IST_POLICY = R"({"policy": [{"totalDay": "1","cd": "120","count": "0"},)"
                                                     R"({"totalDay": "99999","cd": "60","count": "0"}]})";
    static constexpr const char* DEF_AD_CH_POLICY =
        R"({"policy": [{"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}, )"
        R"({"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}, )"
        R"({"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}, )"
        R"({"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}]})";
    static constexpr int FB_AD_CD_SC = 0;
    static constexpr int FB_NATIVE_AD_TRAP_COUNT = 0;
    static constexpr bool SHOW_NATIVE_AD = true;
    static constexpr int ITL_CNT_TO_NEW_GIFT_OPEN = 2;
};

} // namespace mirvel
