#pragma once

#include "games/line_connect/model/weave/Lattice.h"
#include "games/line_connect/model/weave/WeaveLineDefine.h"
#include "ui/toolkit/core/Element.h"

// What the play frame and the goal frame share in laying out points and lines.
namespace mirvel::line_connect {

// The pages of a point's ctrlState.
enum class WeaveLinePointState {
    NONE,
    SELECT_LINE_END_POINT,
    FIXED_POINT,
    WAIT_FIXED_POINT,
    MOVING_POINT,
    GOAL_BG,
    GOAL,
    COMPLETE
};

// The lattice in the middle of a frame.
struct LatticeLayout {
    Vec2 center{};
    float pointDistance = 0;

    Vec2 At(Vec2 columnAndLine) const {
        const Vec2 middle = Vec2(WeaveLineDefine::COLUMN_COUNT - 1, WeaveLineDefine::LINE_COUNT - 1) / 2.0f;
        return center + (columnAndLine - middle) * pointDistance;
    }
    Vec2 At(int pointIndex) const { return At(Vec2(GetPointColumnAndLine(pointIndex))); }
    Vec2 MiddleOf(WeaveLine line) const { return (At(line[0]) + At(line[1])) / 2.0f; }
    Vec2 Mirrored(Vec2 position) const { return {position.x, 2 * center.y - position.y}; }
};

// Each colour has two pages in ctrlColor: a strong one and, for a group that the player does not edit, a pale one.
constexpr int ColorPage(int color, bool isActiveGroup = true) {
    return 2 * color + (isActiveGroup ? 0 : 1);
}

// Turns something that is drawn pointing up so that it points from one place to another.
inline float RotationTowards(Vec2 from, Vec2 to) {
    return Degrees(std::atan2(to.y - from.y, to.x - from.x) + PI / 2);
}

// Stretches an upright line between two places, `shortening` less than their distance.
inline void PlaceLine(Element& line, Vec2 from, Vec2 to, float shortening = 0) {
    line.SetHeight(std::max(0.0f, glm::distance(from, to) - shortening));
    line.SetCenter((from + to) / 2.0f);
    line.SetRotation(RotationTowards(from, to));
}

} // namespace mirvel::line_connect
