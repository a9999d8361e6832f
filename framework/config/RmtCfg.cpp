/*
 * Answers questions about the remote configuration from one shared object. InitRmtCfg hands the
 * defaults to the platform and marks the object ready; the text getters look at that mark before
 * they ask for a value.
 */
#include "framework/config/RmtCfg.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/config/PlatformHooks.h"

namespace mirvel {

RmtCfg& RmtCfg::inst() {
    static RmtCfg config;
    return config;
}

void RmtCfg::InitRmtCfg(const RemoteConfigTable* dictDef) {
    if (!dictDef)
        return Log::Warning("@RmtCfg->InitRmtCfg no table of defaults");
    PlatformHooks::startRemoteConfig(*dictDef);
    // Set as soon as the request is made, without waiting for remote values.
    _hasInit = true;
}

std::optional<std::string> RmtCfg::FetchRmtValue(std::string_view) const {
    // No value is ever found, so callers always get their own fallback.
    return std::nullopt;
}

std::string RmtCfg::FormatKey(std::string_view key, bool fixPlatform, bool fixCh) {
    // The platform mark comes before the store mark: "x" with both becomes "and_store_x".
    return fmt::format("{}{}{}", fixPlatform ? "and_" : "", fixCh ? "store_" : "", key);
}

std::optional<std::vector<int>> RmtCfg::GameOrder() const {
    const std::string_view text = RmtDef::DEF_GAME_ORDER;
    if (text.empty())
        return std::nullopt;
    std::vector<int> order;
    for (const std::string& piece : Split(text, ',')) {
        const auto id = ParseInt(piece);
        if (!id) {
            Log::Error("@RmtCfg bad game order {}", text);
            // One bad piece rejects the whole order, so a caller never gets part of it.
            return std::nullopt;
        }
        order.push_back(*id);
    }
    return order;
}

bool RmtCfg::ShowNativeAd() const {
    const std::string text = FetchText(RmtCfgDef::SHOW_NATIVE_AD);
    // Only these two spellings turn the ad off; any other text leaves it on.
    return text != "false" && text != "False";
}

std::optional<std::string> RmtCfg::AdCfgJsonStr() const {
    return _hasInit ? FetchRmtValue("Ad_Cfg_V5") : "";
}

std::string RmtCfg::FetchText(std::string_view key) const {
    return _hasInit ? FetchRmtValue(key).value_or("") : "";
}

int RmtCfg::FetchInt(std::string_view key, int fallback) const {
    return ParseInt(FetchText(key)).value_or(fallback);
}

} // namespace mirvel
