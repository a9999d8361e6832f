#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

// The tables that the platform services take: analytics events, remote defaults, saved data.
namespace mirvel {

// A number keeps its type, since the services store each kind differently.
using ServiceValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;
using ServiceValues = OrderedMap<std::string, ServiceValue>;
using ServiceTexts = OrderedMap<std::string, std::string>;

} // namespace mirvel
