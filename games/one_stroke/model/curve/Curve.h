#pragma once

#include <array>
#include <vector>

#include "games/one_stroke/model/Segment.h"

namespace mirvel::one_stroke {

// The shape of a link: a straight segment or a cubic Bezier curve, with t running from 0 to 1.
class Curve {
public:
    Curve(Point from, Point to);
    Curve(Point from, Point control1, Point control2, Point to);

    bool isBezier() const { return _isBezier; }
    const std::array<Point, 4>& controls() const { return _controls; }
    Segment chord() const { return {_controls.front(), _controls.back()}; }
    double length() const { return _length; }

    Point At(double t) const;
    // Of length 1.
    Point TangentAt(double t) const;
    // Into how many equal steps of t it is cut at so many samples per unit of length; at least one.
    int StepCount(int smoothness) const { return std::max(static_cast<int>(_length * smoothness), 1); }
    // Both ends and what lies between them.
    std::vector<Point> Samples(int steps) const;

private:
    std::array<Point, 4> _controls;
    bool _isBezier;
    double _length = 0;
};

} // namespace mirvel::one_stroke
