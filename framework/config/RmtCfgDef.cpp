/*
 * Fills the static table of default configuration values and loads the bundled ad configuration
 * text beside it. `InitDefault` sets both, and until it has run the table and the text are empty.
 */
#include "framework/config/RmtCfgDef.h"

#include "engine/core/Log.h"
#include "engine/system/Resources.h"
#include "framework/config/RmtDef.h"

namespace mirvel {

void RmtCfgDef::InitDefault() {
    // The assignment replaces the whole table, so a repeated call adds no duplicates. The type of
    // a value picks its alternative in the variant: 0 is held as `int32_t`, but 1.0 as `double`.
    defaultCfg = {
        {"Ad_Interstitial_Min", 0},
        {"Ad_Interstitial_Ratio", 1.0},
        {"Ad_Interstitial_Cd_Sec", RmtDef::DEF_ITL_CD_SC},
        {"Lb_Game_Order", RmtDef::DEF_GAME_ORDER},
        {"Ad_Channel_Rmd_Seed", RmtDef::DEF_AD_RS},
        {"Ad_Show_Strategy", RmtDef::DEF_AD_SS},
        {"Ad_Channel_Order", RmtDef::DEF_AD_OD},
        {"AD_Interstitial_Rookie_Cd_Sec", RmtDef::DEF_ITL_ROOKIE_CD_SC},
        {"AD_Rookie_Protect_Sec", RmtDef::DEF_ROOKIE_PROTECT_SC},
        {"Spec_Goods_Duration", RmtDef::SPEC_GOODS_DURATION},
        {"Spec_Goods_Trigger_CD", RmtDef::SPEC_GOODS_TRIGGER_CD},
        {"AD_Ist_Policys", RmtDef::DEF_AD_IST_POLICY},
        {"AD_Ch_Policys", RmtDef::DEF_AD_CH_POLICY},
        {"FB_Ad_Cd_Sec", RmtDef::FB_AD_CD_SC},
        {NATIVE_AD_TRAP_COUNT, RmtDef::FB_NATIVE_AD_TRAP_COUNT},
        {SHOW_NATIVE_AD, RmtDef::SHOW_NATIVE_AD},
        {NATIVE_ITST_DAILY_CLICK_MAX, 0},
    };
    AdCfgDefault = ReadAdDefaultCfg();
}

std::string RmtCfgDef::ReadAdDefaultCfg() {
    const auto text = Resources::LoadText("cfg/AdCfg");
    if (!text)
        Log::Error("@RmtCfgDef missing resource cfg/AdCfg");
    // A missing resource is only logged; the empty text returned instead lets start-up go on.
    return text.value_or("");
}

} // namespace mirvel
