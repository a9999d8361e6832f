/*
 * Gives figures their shape and size, and measures whether they can be read. Figure turns a link's
 * bend into a cubic curve and scales the whole drawing to the board. Outline replaces a curve by a
 * chain of segments, on which distances, crossings and forks are measured; CheckSpacing applies
 * this to each point and each pair of links. Ends are matched by exact equality throughout, so
 * links that meet must hold the very same rounded point. FigureFingerprint looks at the links and
 * rough bends alone, to recognise figures of the same structure.
 */
#include "tools/stages/one_stroke/Figure.h"

#include <fmt/ranges.h>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "tools/stages/grid/Bounds.h"

namespace mirvel::stages {
namespace {

using one_stroke::Segment;

// Half the width and height. A figure leaves a margin.
constexpr Point BOARD{2.7, 3.3};
constexpr Point FIGURE_ROOM{2.5, 3.05};
constexpr double MIN_POINT_GAP = 0.9;
constexpr double MIN_LINK_CLEARANCE = 0.45;
constexpr double ARROW_CLEARANCE = 0.34;
constexpr double MIN_LINK_GAP = 0.2;
constexpr double MIN_CROSSING_DEGREES = 55;
constexpr int OUTLINE_STEPS = 9; // Odd, so that symmetric arcs never cross exactly at a corner.
constexpr double THOUSANDTHS = 1000;
constexpr int FINGERPRINT_ROUNDS = 4;
constexpr double FINGERPRINT_BEND_DEGREES = 37; // Bends that look alike count as one.

// Positive when `b` lies counterclockwise of `a`, with y up.
double CrossOf(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// From 0 to 180, whichever side `b` is on. The vectors need not have unit length, because atan2
// depends on the ratio of its arguments alone.
double DegreesBetween(Point a, Point b) {
    return Degrees(std::atan2(std::abs(CrossOf(a, b)), glm::dot(a, b)));
}

Point Turned(Point vector, double degrees) {
    const double sine = std::sin(glm::radians(degrees));
    const double cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Point Rounded(Point point) {
    return glm::round(point * THOUSANDTHS) / THOUSANDTHS + 0.0; // Adding zero turns -0.0 into 0.0.
}

// Each segment must have the ends of the other strictly on opposite sides, so a shared end or a
// mere touch is no crossing. For (0,0)-(2,0) and (1,-1)-(1,1) the side values are -2 and 2, then 2
// and -2; both products are -4, and they cross.
bool Crosses(const Segment& a, const Segment& b) {
    constexpr double TOUCHING = 1e-9;
    const auto straddles = [](const Segment& line, const Segment& piece) {
        const Point along = line.to - line.from;
        return CrossOf(along, piece.from - line.from) * CrossOf(along, piece.to - line.from) < -TOUCHING;
    };
    return straddles(a, b) && straddles(b, a);
}

} // namespace

Curve Figure::Shape(const FigureLink& link) const {
    const Point from = points[link.from];
    const Point to = points[link.to];
    if (link.bend == 0)
        return {from, to};
    // The usual cubic approximation of a circular arc that leaves its chord at `bend` degrees. The
    // handle is a third of the chord for a tiny bend and 0.44 of it at 60 degrees. Turning the
    // second handle the other way keeps the arc symmetric; a bend of 180 would divide by zero.
    const Point handle = (to - from) * (2.0 / 3) / (1 + std::cos(glm::radians<double>(link.bend)));
    return {from, Rounded(from + Turned(handle, link.bend)), Rounded(to - Turned(handle, -link.bend)), to};
}

std::vector<Curve> Figure::Shapes() const {
    std::vector<Curve> shapes;
    for (const FigureLink& link : links)
        shapes.push_back(Shape(link));
    return shapes;
}

Point Figure::FitToBoard(double longestLink) {
    Bounds<Point> bounds;
    // At least one point is needed here.
    bounds.Add(points.front());
    double longest = 0;
    // Sampling the shapes counts the bulge of an arc, which can reach beyond all the points.
    for (const Curve& shape : Shapes()) {
        longest = std::max(longest, shape.length());
        for (const Point sample : shape.Samples(2 * OUTLINE_STEPS))
            bounds.Add(sample);
    }
    const Point room = 2.0 * FIGURE_ROOM / bounds.extent();
    // One factor serves both axes, so angles survive and arcs stay circular. A 4 by 5 figure whose
    // longest link is 2, with a limit of 3.49, could grow by 1.25, 1.22 or 1.745; it grows by
    // 1.22.
    const double scale = std::min({room.x, room.y, longestLink / longest});
    for (Point& point : points)
        point = Rounded((point - (bounds.least + bounds.most) / 2.0) * scale);
    return bounds.extent() * scale;
}

bool Figure::HasRoomForArrow(int link) const {
    const Point middle = Shape(links[link]).At(0.5);
    return std::ranges::all_of(links, [&](const FigureLink& other) {
        // The link itself is recognised by its address, so parallel links between the same points
        // are still measured.
        return &other == &links[link] || Outline(Shape(other)).DistanceTo(middle) >= ARROW_CLEARANCE;
    });
}

// A straight link needs just its two ends. No part of a curve is farther from its middle than half
// its length, so the circle of `_reach` around `_center` holds all of it and allows cheap early
// answers.
Outline::Outline(const Curve& curve)
    : _corners(curve.Samples(curve.isBezier() ? OUTLINE_STEPS : 1)),
      _departures{curve.TangentAt(0), -curve.TangentAt(1)},
      _center(curve.At(0.5)),
      _reach(curve.length() / 2) {
    // EndsAt and Meet compare ends with ==, so an end that sampling left off by a rounding error
    // would count as another point.
    _corners.back() = curve.chord().to; // To the last bit.
}

double Outline::DistanceTo(Point point) const {
    double least = std::numeric_limits<double>::infinity();
    for (size_t end = 1; end < _corners.size(); ++end)
        least = std::min(least, Segment{_corners[end - 1], _corners[end]}.DistanceTo(point));
    return least;
}

// The tests run from cheap to costly: an own end is clear by definition, a point beyond the
// enclosing circle needs no measuring, and the rest are measured segment by segment.
bool Outline::IsClearOf(Point point, double clearance) const {
    return EndsAt(point) || glm::distance(point, _center) > _reach + clearance || DistanceTo(point) >= clearance;
}

// Tests this outline's corners against the other's segments, so Meet asks in both directions.
// Corners close to a shared end are excused, because links that leave the same point are bound to
// be near each other there.
bool Outline::Grazes(const Outline& other) const {
    return std::ranges::any_of(_corners, [&](Point corner) {
        const auto isAtFork = [&](Point end) {
            return other.EndsAt(end) && glm::distance(corner, end) < MIN_LINK_CLEARANCE;
        };
        return !isAtFork(_corners.front()) && !isAtFork(_corners.back()) && other.DistanceTo(corner) < MIN_LINK_GAP;
    });
}

Outline::Meeting Outline::Meet(const Outline& other, double minForkDegrees) const {
    if (glm::distance(_center, other._center) > _reach + other._reach + MIN_LINK_GAP)
        return Meeting::Apart;

    const std::array ends{_corners.front(), _corners.back()};
    const std::array otherEnds{other._corners.front(), other._corners.back()};
    for (const int own : {0, 1}) {
        for (const int theirs : {0, 1}) {
            // Both departures point away from the shared end, so this is the angle of the fork.
            if (ends[own] == otherEnds[theirs] &&
                DegreesBetween(_departures[own], other._departures[theirs]) < minForkDegrees)
                return Meeting::Clash;
        }
    }

    int crossings = 0;
    for (size_t own = 1; own < _corners.size(); ++own) {
        for (size_t theirs = 1; theirs < other._corners.size(); ++theirs) {
            const Segment a{_corners[own - 1], _corners[own]};
            const Segment b{other._corners[theirs - 1], other._corners[theirs]};
            if (!Crosses(a, b))
                continue;
            const double degrees = DegreesBetween(a.to - a.from, b.to - b.from);
            // Segments have no fixed sense, so 130 degrees is really a crossing of 50 and too
            // flat. A second crossing of the same two links is a clash too.
            if (std::min(degrees, 180 - degrees) < MIN_CROSSING_DEGREES || ++crossings > 1)
                return Meeting::Clash;
        }
    }
    // Links that share an end may not cross as well.
    if (crossings > 0)
        return other.EndsAt(ends[0]) || other.EndsAt(ends[1]) ? Meeting::Clash : Meeting::Crossing;
    return Grazes(other) || other.Grazes(*this) ? Meeting::Clash : Meeting::Apart;
}

Result<> CheckSpacing(const std::vector<Point>& points, const std::vector<Curve>& links, double minForkDegrees) {
    const std::vector<Outline> outlines(links.begin(), links.end());
    for (size_t index = 0; index < points.size(); ++index) {
        const Point point = points[index];
        if (std::abs(point.x) > BOARD.x || std::abs(point.y) > BOARD.y)
            return Fail("point {} is off the board", index);
        // Looking at earlier points alone tests each pair once.
        if (std::any_of(points.begin(), points.begin() + index,
                        [&](Point other) { return glm::distance(point, other) < MIN_POINT_GAP; }))
            return Fail("point {} crowds another", index);
        if (!std::ranges::all_of(outlines,
                                 [&](const Outline& link) { return link.IsClearOf(point, MIN_LINK_CLEARANCE); }))
            return Fail("a link grazes point {}", index);
    }
    for (size_t index = 0; index < outlines.size(); ++index) {
        for (size_t other = 0; other < index; ++other) {
            if (outlines[index].Meet(outlines[other], minForkDegrees) == Outline::Meeting::Clash)
                return Fail("links {} and {} are hard to tell apart", other, index);
        }
    }
    return {};
}

// Each point is labelled by its neighbours' labels, again and again, so a label comes to stand for its surroundings.
std::string FigureFingerprint(const std::vector<Point>& points, const std::vector<Curve>& links) {
    // Each link end must equal one of `points` exactly, since the index is used as found.
    const auto indexOf = [&](Point point) { return std::ranges::find(points, point) - points.begin(); };
    std::vector<uint64_t> labels(points.size());
    for (int round = 0; round < FINGERPRINT_ROUNDS; ++round) {
        // A round reads the old labels and writes to a copy; updating in place would make the
        // result depend on the order of the links.
        std::vector<uint64_t> next = labels;
        for (const Curve& link : links) {
            const auto [from, to] = link.chord();
            // The angle has no sign, so mirrored arcs agree. Bends below 18.5 degrees give 0, and
            // those from there to 55.5 give 1, so 30 and 32 count alike.
            const uint64_t bend = std::lround(DegreesBetween(link.TangentAt(0), to - from) / FINGERPRINT_BEND_DEGREES);
            // Sums do not depend on the order of the links, and unsigned overflow merely wraps.
            next[indexOf(from)] += Random(labels[indexOf(to)] + bend).Next();
            next[indexOf(to)] += Random(labels[indexOf(from)] + bend).Next();
        }
        labels = std::move(next);
    }
    // Sorting removes the numbering of the points from the result.
    std::ranges::sort(labels);
    return fmt::format("{}", labels);
}

} // namespace mirvel::stages
