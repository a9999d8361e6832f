#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace mirvel::stages {

// The box around the points that it has been given. Ask nothing of it before the first.
template <class Point>
struct Bounds {
    using Limits = std::numeric_limits<typename Point::value_type>;

    Point least{Limits::max()};
    Point most{Limits::lowest()};

    void Add(Point point) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }

    Point extent() const { return most - least; }
};

// The same for cells, which have a width of their own.
struct CellBounds : Bounds<IVec2> {
    IVec2 size() const { return extent() + 1; }
};

} // namespace mirvel::stages
