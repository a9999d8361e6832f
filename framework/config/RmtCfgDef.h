#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace mirvel {

using RemoteConfigValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;
using RemoteConfigTable = OrderedMap<std::string, RemoteConfigValue>;

// The table of built-in defaults that start-up offers to the platform's remote configuration.
class RmtCfgDef {
public:
    static constexpr const char* NATIVE_AD_TRAP_COUNT = "Fb_Native_Ad_Trap_Count";
    static constexpr const char* SHOW_NATIVE_AD = "ShowNativeAd";
    static constexpr const char* NATIVE_ITST_DAILY_CLICK_MAX = "Ad_Native_Itst_Daily_Click_Max";

    static void InitDefault();

    static inline RemoteConfigTable defaultCfg;
    static inline std::string AdCfgDefault; // The text of "cfg/AdCfg", kept uninterpreted.

private:
    static std::string ReadAdDefaultCfg();
};

} // namespace mirvel
