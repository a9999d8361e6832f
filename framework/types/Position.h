#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace mirvel {

// Coordinates as stage files hold them.
template <class T>
struct Position2 {
    T x{};
    T y{};

    bool operator==(const Position2&) const = default;
};

using Position2D = Position2<float>;

struct Position3D {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Position3D&) const = default;
};

struct Vector2Extension {
    // Per axis, the bound included.
    static bool EpsilonEquals(Vec2 vector2, Vec2 other, float epsilon) {
        return std::abs(vector2.x - other.x) <= epsilon && std::abs(vector2.y - other.y) <= epsilon;
    }
};

} // namespace mirvel
