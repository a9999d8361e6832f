#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/config/RmtCfgDef.h"

namespace mirvel {

// What the framework asks of the platform services above it. The app fills these at start-up;
// left empty, they answer nothing.
struct PlatformHooks {
    static inline Callback<std::optional<std::string>()> countryCode;
    static inline Callback<std::optional<std::string>()> fixedCountryCode;
    // Hands over the defaults and asks for the remote values.
    static inline Callback<void(const RemoteConfigTable&)> startRemoteConfig;
};

} // namespace mirvel
