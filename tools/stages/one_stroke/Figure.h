#pragma once

#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "games/one_stroke/model/curve/Curve.h"

// The geometry that the makers of both one-stroke games share. Lengths are level units, with y up.
namespace mirvel::stages {

using one_stroke::Curve;
using one_stroke::Point;

struct FigureLink {
    int from = 0;
    int to = 0;
    int bend = 0; // Degrees to the left of its chord at which a circular arc sets out; 0 is straight.
    int passes = 1;
    int orbit = 0; // Shared by the links that the figure's symmetry maps onto each other.
};

// A drawing that is not yet a puzzle: it has neither an answer nor arrows.
struct Figure {
    std::vector<Point> points;
    std::vector<FigureLink> links;
    std::optional<std::array<int, 2>> transfers;

    Curve Shape(const FigureLink& link) const;
    std::vector<Curve> Shapes() const;
    // Centres it, makes it as large as the board and `longestLink` allow, and rounds the points to thousandths.
    // Gives its width and height.
    Point FitToBoard(double longestLink);
    // False for a link whose middle is too near another for an arrowhead to be read.
    bool HasRoomForArrow(int link) const;
};

// A link as a chain of short segments, for measuring.
class Outline {
public:
    explicit Outline(const Curve& curve);

    enum class Meeting { Apart, Crossing, Clash };
    // A clash is anything hard on the eye: a narrow fork, a flat crossing, or running side by side.
    Meeting Meet(const Outline& other, double minForkDegrees) const;
    double DistanceTo(Point point) const;
    // Of a point that is not one of its ends.
    bool IsClearOf(Point point, double clearance) const;

private:
    bool EndsAt(Point point) const { return point == _corners.front() || point == _corners.back(); }
    bool Grazes(const Outline& other) const;

    std::vector<Point> _corners;
    std::array<Point, 2> _departures; // The direction in which it leaves each end.
    Point _center;
    double _reach;
};

// What every shipped stage promises: it is on the board, and a finger can tell its points and links apart.
Result<> CheckSpacing(const std::vector<Point>& points, const std::vector<Curve>& links, double minForkDegrees);

// Equal for figures that are linked alike, however they are turned, mirrored or stretched, and whatever their arrows.
std::string FigureFingerprint(const std::vector<Point>& points, const std::vector<Curve>& links);

} // namespace mirvel::stages
