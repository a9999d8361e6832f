#pragma once

#include "engine/core/Math.h"

namespace mirvel {

// Whole pixels, from `min` up to but not including `max`.
struct PixelBox {
    IVec2 min{0, 0};
    IVec2 max{0, 0};

    // Every pixel the rectangle touches.
    static PixelBox Around(const Rect& rect) {
        return Clamped(glm::floor(rect.origin()), glm::ceil(rect.origin() + rect.size()));
    }
    // Each side goes to the nearest pixel border, so rectangles that share a side leave no seam.
    static PixelBox Nearest(const Rect& rect) {
        constexpr float ROUNDING = 0.51f; // Off the half, where the noise of two neighbours could part them.
        return Clamped(glm::floor(rect.origin() + ROUNDING), glm::floor(rect.origin() + rect.size() + ROUNDING));
    }

    IVec2 size() const { return max - min; }
    Rect rect() const { return Rect::At(min, size()); }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    PixelBox Intersection(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    PixelBox Union(const PixelBox& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const PixelBox&) const = default;

private:
    static PixelBox Clamped(Vec2 least, Vec2 most) {
        constexpr float FARTHEST = 1 << 22;
        if (!std::isfinite(least.x + least.y + most.x + most.y))
            return {};
        return {glm::clamp(least, -FARTHEST, FARTHEST), glm::clamp(most, -FARTHEST, FARTHEST)};
    }
};

} // namespace mirvel
