/*
 * Merges polygons by growing them all a little and shrinking the result by as much. Growing makes
 * neighbours overlap across a crack, Clipper joins what overlaps, and shrinking brings the outer
 * edges back. Coordinates are scaled to whole numbers on the way in and divided again on the way
 * out.
 */
#include <polyclipping/clipper.hpp>

#include "engine/geometry/Polygon.h"

namespace mirvel {
namespace {

// Clipper counts in whole numbers; the next two lengths are in those.
constexpr double STEPS_PER_UNIT = 1e7;
// 1e4 / 1e7 is a thousandth of a unit. Both sides of a crack grow by it, so gaps narrower than
// 0.002 units close.
constexpr double CRACK_WIDTH = 1e4;
constexpr double NEEDLESS_BEND = 2e3;
constexpr double MITER_LIMIT = 10;

ClipperLib::Paths Grown(const ClipperLib::Paths& paths, double distance) {
    ClipperLib::ClipperOffset offset(MITER_LIMIT);
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, distance);
    ClipperLib::CleanPolygons(grown, NEEDLESS_BEND);
    return grown;
}

} // namespace

std::vector<Polygon> Union(std::span<const Polygon> polygons) {
    ClipperLib::Paths paths;
    for (const Polygon& polygon : polygons) {
        ClipperLib::Path& path = paths.emplace_back();
        for (const Point vertex : polygon.vertices)
            path.emplace_back(std::llround(vertex.x * STEPS_PER_UNIT), std::llround(vertex.y * STEPS_PER_UNIT));
    }
    std::vector<Polygon> rings;
    for (const ClipperLib::Path& path : Grown(Grown(paths, CRACK_WIDTH), -CRACK_WIDTH)) {
        Polygon ring;
        for (const ClipperLib::IntPoint& vertex : path)
            ring.vertices.push_back(Point(vertex.X, vertex.Y) / STEPS_PER_UNIT);
        // CleanPolygons empties a ring that collapses but keeps its place in the list.
        if (!ring.vertices.empty())
            rings.push_back(std::move(ring));
    }
    return rings;
}

} // namespace mirvel
