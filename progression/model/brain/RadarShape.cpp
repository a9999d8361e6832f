#include "progression/model/brain/RadarShape.h"

namespace mirvel {
namespace {

template <class Items>
auto Cyclic(const Items& items, int index) {
    return items[Wrap(index, static_cast<int>(items.size()))];
}

// Drops the corners that add no area: the tips of spokes, and all but one of a run at the centre.
void RemoveDegenerate(std::vector<Vec2>& corners) {
    for (int index = static_cast<int>(corners.size()) - 1; index >= 0; --index) {
        int atCentre = 0;
        for (int neighbour : {index - 1, index, index + 1})
            atCentre += Cyclic(corners, neighbour) == Vec2(0);
        if (atCentre >= 2)
            corners.erase(corners.begin() + index);
    }
}

} // namespace

RadarShape::RadarShape(const Radii& radii) {
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        isSpoke[axis] = radii[axis] > 0 && Cyclic(radii, axis - 1) == 0 && Cyclic(radii, axis + 1) == 0;
        polygon.push_back(Rotate({radii[axis], 0}, AxisDegrees(axis)));
    }
    RemoveDegenerate(polygon);
    if (polygon.size() <= 2)
        polygon.clear();
}

std::vector<Vec2> RadarShape::Inset(float distance) const {
    // The corners run counter-clockwise on the screen, so the inside is to the left of every edge.
    const auto inward = [](Vec2 from, Vec2 to) { return Rotate(glm::normalize(to - from), -90); };
    std::vector<Vec2> corners;
    for (int index = 0; index < std::ssize(polygon); ++index) {
        const Vec2 corner = polygon[index];
        const Vec2 normal = inward(Cyclic(polygon, index - 1), corner) + inward(corner, Cyclic(polygon, index + 1));
        corners.push_back(corner + glm::normalize(normal) * distance);
    }
    return corners;
}

} // namespace mirvel
