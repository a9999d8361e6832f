#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "progression/model/brain/BrainType.h"

namespace mirvel {

// The figure of a radar chart around the origin, with y down. The axes run counter-clockwise from the top.
// Neighbouring values span an area; a value between two zeros has none and shows as a spoke.
struct RadarShape {
    static constexpr std::array AXES{BrainType::LOGIC, BrainType::CREATIVE, BrainType::DIGITAL, BrainType::IMAGINATION,
                                     BrainType::ANALYSIS};
    static constexpr int AXIS_COUNT = AXES.size();
    using Radii = std::array<float, AXIS_COUNT>;

    explicit RadarShape(const Radii& radii);

    static float AxisDegrees(int axis) { return -90 - 360.0f * axis / AXIS_COUNT; }
    // The polygon with every corner moved inwards along its bisector.
    std::vector<Vec2> Inset(float distance) const;

    std::array<bool, AXIS_COUNT> isSpoke{};
    std::vector<Vec2> polygon; // Empty when no area is spanned.
};

} // namespace mirvel
