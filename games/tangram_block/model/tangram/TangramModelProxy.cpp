/*
 * Decides where a dragged tangram piece may lie and finds a landing place for it. FindLanding
 * walks through the candidates of GetAroundPos, snaps to base points first and whole grid
 * positions after, and takes the first that CanPlaceShape accepts. The rules depend on the model's
 * selectIndex, which must name the moving piece. Polygons are shrunk slightly before comparison,
 * so that touching edges do not count as collisions.
 */
#include "games/tangram_block/model/tangram/TangramModelProxy.h"

#include "engine/core/Log.h"

namespace mirvel::tangram {
namespace {

// In grid units.
constexpr double TUTORIAL_TOLERANCE = 0.1;
constexpr double CONTAINER_SHRINK = -0.05;
// These two differ, so that of two equal polygons at one place the first contains the second.
constexpr double FIRST_SHRINK = -0.049;
constexpr double SECOND_SHRINK = -0.051;
// Compared per axis, so the reach is a square around the wanted position, not a circle.
constexpr double SNAP_RADIUS = 1.05;

// For a piece in the top-left quarter, so that those towards the board's middle come first.
constexpr std::array<Point, 8> NEIGHBOURS{{{1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}}};

double LongerAxis(Point vector) {
    return std::max(std::abs(vector.x), std::abs(vector.y));
}

} // namespace

TangramModelProxy& TangramModelProxy::inst() {
    static TangramModelProxy rules(TangramModel::inst());
    return rules;
}

bool TangramModelProxy::CanPlaceShape(const Polygon& polygon) const {
    if (level().IsTutorial() && !IsAtSolution(polygon))
        return false;
    // Declared outside the try so that the handler can log it; if Offset itself throws, it still
    // holds the unshrunk piece.
    Polygon shrunk = polygon;
    try {
        shrunk = polygon.Offset(CONTAINER_SHRINK);
        // The overlap test gets the full polygon because it does its own shrinking.
        return level().canPlaceContainer.Contains(shrunk) && IsUnobstructed(polygon);
    } catch (const GeometryError& error) {
        Log::Error("mode = {} level = {}selectIndex = {} {} {}", level().mode, level().level, _modelTangram.selectIndex,
                   ToJson(shrunk), error.what());
        // A polygon that the geometry code cannot handle counts as not placeable.
        return false;
    }
}

bool TangramModelProxy::IsAtSolution(const Polygon& polygon) const {
    const Point standardPos = level().lstStandardPos.at(_modelTangram.selectIndex);
    // With a solution at (3, 2), a box corner at (3.08, 1.95) is off by 0.08 and passes; one at
    // (3.2, 2) does not.
    return LongerAxis(polygon.Bounds().min - standardPos) <= TUTORIAL_TOLERANCE;
}

bool TangramModelProxy::IsUnobstructed(const Polygon& polygon) const {
    const auto isCovered = [&](const Polygon& hole) { return IsShapeOverlap(polygon, hole); };
    const auto isInTheWay = [&](const auto& placed) {
        // The moving piece's former place is skipped, or it would block its own small shifts.
        return placed.first != _modelTangram.selectIndex && IsShapeOverlap(polygon, placed.second);
    };
    return std::ranges::none_of(level().lstHollowedPolygon, isCovered) &&
           std::ranges::none_of(_modelTangram.dicPlacedPolygon, isInTheWay);
}

bool TangramModelProxy::IsShapeOverlap(const Polygon& polygon1, const Polygon& polygon2) {
    const Polygon shrunk1 = polygon1.Offset(FIRST_SHRINK);
    const Polygon shrunk2 = polygon2.Offset(SECOND_SHRINK);
    // Edges alone are not enough: a piece wholly inside another crosses none of its edges, hence
    // the containment tests both ways. The two shrinks add up to 0.1, so neighbours may intrude on
    // each other by about that much.
    return shrunk1.EdgesMeet(shrunk2) || polygon1.Contains(shrunk2) || polygon2.Contains(shrunk1);
}

bool TangramModelProxy::IsGameFinish() const {
    return std::ssize(_modelTangram.dicPlacedPolygon) >= level().pieceCount();
}

// Gives at most one position per base point: the one where the vertex needing the least movement
// lands on it. With a point at (4, 4) and a vertex at (2, 0) the position is (2, 4); for a wanted
// (2.3, 3.6) it is off by 0.3 and 0.4, within reach.
std::vector<Point> TangramModelProxy::SnapsNear(Point wanted) const {
    const auto distance = [&](Point place) { return glm::dot(place - wanted, place - wanted); };
    std::vector<Point> snaps;
    for (const Point point : level().basePoint) {
        std::optional<Point> nearest;
        for (const Point vertex : selected().vertices) {
            const Point place = point - vertex;
            if (LongerAxis(place - wanted) < SNAP_RADIUS && (!nearest || distance(place) < distance(*nearest)))
                nearest = place;
        }
        if (nearest)
            snaps.push_back(*nearest);
    }
    std::ranges::stable_sort(snaps, {}, distance);
    return snaps;
}

std::vector<Point> TangramModelProxy::GetAroundPos(Point wanted) const {
    std::vector<Point> places = SnapsNear(wanted);
    const Point onGrid(std::rint(wanted.x), std::rint(wanted.y));
    places.push_back(onGrid);

    const Point center = onGrid + selected().Bounds().size() / 2.0;
    const IVec2 middle(level().columnCount / 2, level().lineCount / 2);
    // Mirrors the steps for the other quarters. On a 10 by 10 grid, a 2 by 2 piece at (6, 1) has
    // its centre at (7, 2), so inwards is (-1, 1) and the first neighbour tried is (5, 2).
    const Point inwards(center.x < middle.x ? 1 : -1, center.y < middle.y ? 1 : -1);
    for (const Point step : NEIGHBOURS)
        places.push_back(onGrid + step * inwards);
    return places;
}

// The order of the candidates is the preference, so a snap that fits wins even over a nearer grid
// position. Nothing is returned when all of them are refused.
std::optional<Point> TangramModelProxy::FindLanding(Point wanted) const {
    for (const Point place : GetAroundPos(wanted)) {
        if (CanPlaceShape(selected().Moved(place)))
            return place;
    }
    return std::nullopt;
}

} // namespace mirvel::tangram
