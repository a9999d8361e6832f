#pragma once

#include <cstdint>
#include <string>

namespace mirvel {

struct NumberTool {
    static constexpr uint32_t THOUSAND = 1000;
    static constexpr uint32_t MILLION = 1000000;

    // "9,999", "12.3K", "10.0M". The decimal is cut, not rounded.
    static std::string FormatShortNumber(int64_t num);
};

} // namespace mirvel
