#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/RmtCfgDef.h"
#include "framework/config/RmtDef.h"

namespace mirvel {

// The read side of the remote configuration. A value that is missing or does not parse reads as its built-in default.
class RmtCfg {
public:
    static RmtCfg& inst();

    void InitRmtCfg() {}
    // A null table is ignored.
    void InitRmtCfg(const RemoteConfigTable* dictDef);
    bool hasInit() const { return _hasInit; }

    // No back end delivers values, so there is never one.
    std::optional<std::string> FetchRmtValue(std::string_view key) const;
    static std::string FormatKey(std::string_view key, bool fixPlatform, bool fixCh);

    // The ids of the games in show order; none leaves the order to the catalogue.
    std::optional<std::vector<int>> GameOrder() const;
    int AdNativeItstDailyClickMax() const { return FetchInt(RmtCfgDef::NATIVE_ITST_DAILY_CLICK_MAX, 0); }
    int FbNativeAdTrapCount() const {
        return FetchInt(RmtCfgDef::NATIVE_AD_TRAP_COUNT, RmtDef::FB_NATIVE_AD_TRAP_COUNT);
    }
    bool ShowNativeAd() const;
    std::optional<std::string> AdCfgJsonStr() const;
    std::string AdIstPolicy() const { return RmtDef::DEF_AD_IST_POLICY; }
    std::string AdChPolicy() const { return RmtDef::DEF_AD_CH_POLICY; }
    int SpecialGoodsDuration() const { return RmtDef::SPEC_GOODS_DURATION; }
    int SpecialGoodsTriggerCD() const { return RmtDef::SPEC_GOODS_TRIGGER_CD; }
    int ItlCntToNewGiftOpen() const { return RmtDef::ITL_CNT_TO_NEW_GIFT_OPEN; }

private:
    std::string FetchText(std::string_view key) const;
    int FetchInt(std::string_view key, int fallback) const;

    bool _hasInit = false;
};

} // namespace mirvel
