/*
 * Provides the vector aliases, scalar helpers, rectangle and affine map for 2D geometry. Callers
 * give angles in degrees; Rotate converts them to radians and also builds the axes of
 * Affine::Rotation. Affine uses Rect to bound mapped boxes and Cross as the determinant for its
 * inverse. All of these are plain values or pure functions with no shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace mirvel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using IVec2 = glm::ivec2;

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / PI;
}

// t is not clamped, so values outside 0 to 1 extrapolate: from 2 to 4 at 1.5 gives 5.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

// The remainder in [0, divisor), also for a negative value.
constexpr int Wrap(int value, int divisor) {
    // In C++ the remainder takes the sign of the value, so -7 % 5 is -2; adding 5 gives 3. The
    // second % brings 7 % 5 + 5 = 7 back to 2. The divisor must be positive.
    return (value % divisor + divisor) % divisor;
}

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turns from +x towards +y: clockwise where y points down.
inline Vec2 Rotate(Vec2 vector, float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect At(Vec2 origin, Vec2 size) { return {origin.x, origin.y, size.x, size.y}; }
    // The corners may come in either order; the size is never negative.
    static Rect Between(Vec2 a, Vec2 b) { return At(glm::min(a, b), glm::abs(b - a)); }

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return origin() + size() / 2.0f; }
    // The right and bottom edges are excluded, so a point on the border between two adjoining
    // rectangles belongs to just one.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool Overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    // A negative margin shrinks the rectangle, and nothing stops the size from going below zero.
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map: p -> xAxis * p.x + yAxis * p.y + offset. In `a * b`, b applies first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset{0, 0};

    static Affine Translation(Vec2 offset) { return {.offset = offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
    static Affine Rotation(float degrees) { return {Rotate({1, 0}, degrees), Rotate({0, 1}, degrees)}; }

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + offset; }
    Affine operator*(const Affine& first) const {
        // Axes are directions, so they skip the offset; only first's offset is mapped as a point.
        // Translation({1, 0}) * Scaling({2, 2}) takes x = 3 to 7, not 8.
        return {Direction(first.xAxis), Direction(first.yAxis), (*this)(first.offset)};
    }

    // The box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        // Absolute axes give the furthest reach whatever their signs. A 2 by 2 square turned by 45
        // degrees gets a half size of about 1.41 each way.
        const Vec2 half = (glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height) / 2.0f;
        return Rect::At((*this)(rect.center()) - half, half * 2.0f);
    }

    bool IsInvertible() const { return std::abs(Cross(xAxis, yAxis)) > 1e-12f; }

    // The identity when there is no inverse.
    Affine Inverse() const {
        if (!IsInvertible())
            return {};
        const float determinant = Cross(xAxis, yAxis);
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        // Chosen so that the original offset maps back to the origin; it needs the inverted axes,
        // so they are set first.
        inverse.offset = -inverse.Direction(offset);
        return inverse;
    }

    bool operator==(const Affine&) const = default;
};

} // namespace mirvel
