#pragma once

#include "engine/core/Math.h"

namespace mirvel::one_stroke {

using Point = glm::dvec2;

inline double DistanceSquared(Point a, Point b) {
    return glm::dot(a - b, a - b);
}

// A straight piece with the parameter t running from 0 at `from` to 1 at `to`.
struct Segment {
    Point from;
    Point to;

    Point At(double t) const { return from + (to - from) * t; }

    // Of the point's foot on the whole line, so it may lie outside 0 to 1. The segment must have a length.
    double Project(Point point) const { return glm::dot(point - from, to - from) / DistanceSquared(from, to); }
    double Nearest(Point point) const { return std::clamp(Project(point), 0.0, 1.0); }
    double DistanceTo(Point point) const { return glm::distance(point, At(Nearest(point))); }
};

} // namespace mirvel::one_stroke
