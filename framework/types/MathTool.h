#pragma once

#include <algorithm>
#include <numeric>

namespace mirvel {

struct MathTool {
    // The least common multiple; below 2 simply the product.
    static constexpr int CalculateLCM(int a, int b) { return std::min(a, b) < 2 ? a * b : std::lcm(a, b); }
};

} // namespace mirvel
