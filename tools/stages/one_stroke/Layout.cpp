/*
 * Drafts at random a symmetric set of points that suits the board, or fails. DraftLayout starts
 * from a lattice or from rings, trims the set to about the wanted size, checks its shape and, if
 * asked, clears a lane for the jump. A Sketch carries the points and their symmetry group through
 * these steps. Points leave only by whole orbits, so the group still fits at the end, when it is
 * turned into index mappings.
 */
#include "tools/stages/one_stroke/Layout.h"
#include "tools/stages/grid/Bounds.h"

namespace mirvel::stages {
namespace {

// Turning and mirroring leave rounding errors, so places are compared with this tolerance, far
// below the spacing of about 1.
constexpr double SAME_PLACE = 1e-3;
constexpr double HALF_ROOT_2 = 0.7071067811865476;
constexpr double HALF_ROOT_3 = 0.8660254037844386;
// The most that fits the board once neighbours are far enough apart for a finger.
constexpr Point MAX_EXTENT{4.4, 5.4};
constexpr double MIN_JUMP = 1.9;
// A little more than the JUMP_CLEARANCE of 0.45 below which CheckGeometry refuses a stage.
constexpr double LANE_HALF_WIDTH = 0.49;
constexpr float RING_CHANCE = 0.08f; // Low, since most lattices are refused for their size.
constexpr float LONG_REACH_CHANCE = 0.4f;
constexpr int FEW_POINTS = 9;

const Affine MIRROR = Affine::Scaling({-1, 1});

// A grid, or with `isStaggered` every other point of it.
struct Lattice {
    // On a staggered lattice the diagonal step is the one that measures 1: for {0.5, 0.866} it is
    // sqrt(0.25 + 0.75).
    Point step;
    bool isStaggered;
    double shortReach;
    double longReach;
    std::array<int, 2> bends;
};

// Each reach sits just above the longest distance it admits. On the plain grid 1.45 lets in the
// diagonal of 1.41, and 2.3 the step of two by one, 2.24. On the last two, 1.05 lets in the
// nearest points alone and 1.8 also those 1.73 away.
constexpr Lattice LATTICES[] = {
    {{1, 1}, false, 1.45, 2.3, {45, 90}},
    {{HALF_ROOT_2, HALF_ROOT_2}, true, 1.45, 2.05, {45, 90}},
    {{0.5, HALF_ROOT_3}, true, 1.05, 1.8, {30, 60}},
    {{HALF_ROOT_3, 0.5}, true, 1.05, 1.8, {30, 60}},
};

// A layout in the making, whose symmetries are still transforms.
struct Sketch {
    Layout layout;
    std::vector<Affine> group;

    int IndexOf(Point place) const {
        const auto found =
            std::ranges::find_if(layout.points, [&](Point point) { return glm::distance(point, place) < SAME_PLACE; });
        return found == layout.points.end() ? -1 : static_cast<int>(found - layout.points.begin());
    }

    // Removes the points of which any image is unwanted.
    template <class Unwanted>
    void DropOrbits(Unwanted isUnwanted) {
        // Works on a copy because `isUnwanted` may look places up in `layout.points`, which must
        // stay whole until every point has been judged.
        std::vector<Point> kept = layout.points;
        std::erase_if(kept, [&](Point point) {
            return std::ranges::any_of(group,
                                       [&](const Affine& symmetry) { return isUnwanted(Point(symmetry(point))); });
        });
        layout.points = std::move(kept);
    }
};

// The identity comes first, at turn 0. The set is closed under composition, which is why
// DropOrbits, testing each point by itself, removes an orbit entirely or not at all.
std::vector<Affine> Group(int turns, bool mirrored) {
    std::vector<Affine> group;
    for (int turn = 0; turn < turns; ++turn) {
        group.push_back(Affine::Rotation(360.0f * turn / turns));
        if (mirrored)
            group.push_back(group.back() * MIRROR);
    }
    return group;
}

Sketch SketchLattice(int pointCount, Random& random) {
    const Lattice& lattice = random.Pick(LATTICES);
    const int columns = random.Range(2, static_cast<int>(MAX_EXTENT.x / lattice.step.x) + 2);
    const int rows = random.Range(2, static_cast<int>(MAX_EXTENT.y / lattice.step.y) + 2);
    const int phase = random.Range(0, 2);

    Sketch sketch;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Subtracting half the span centres the grid on the origin, about which the group
            // turns and mirrors: four columns lie at -1.5, -0.5, 0.5 and 1.5 steps.
            if (!lattice.isStaggered || (row + column) % 2 == phase)
                sketch.layout.points.push_back(Point(column - (columns - 1) / 2.0, (rows - 1) / 2.0 - row) *
                                               lattice.step);
        }
    }
    const bool reachesFar = pointCount <= FEW_POINTS || random.Chance(LONG_REACH_CHANCE);
    sketch.layout.reach = reachesFar ? lattice.longReach : lattice.shortReach;
    sketch.layout.bends = {lattice.bends.begin(), lattice.bends.end()};
    const std::array groups{Group(1, true), Group(2, true)};
    sketch.group = random.Pick(groups);
    // A staggered grid may not match its own mirror image. With four columns, column 0 lands on
    // column 3, which has the other parity, so no point survives and DraftLayout refuses the empty
    // layout.
    sketch.DropOrbits([&](Point image) { return sketch.IndexOf(image) < 0; });
    return sketch;
}

Sketch SketchRings(int pointCount, Random& random) {
    constexpr std::array SPOKES{3, 4, 5, 5, 6, 6, 7, 8};
    const int spokes = random.Pick(SPOKES);
    const float pitch = 360.0f / spokes;

    Sketch sketch;
    std::vector<Point>& points = sketch.layout.points;
    const bool hasHub = random.Chance(0.4f);
    if (hasHub)
        points.emplace_back(0);
    // Neighbours on a ring are 2 * radius * sin(pitch / 2) apart, so this radius makes that 1.
    // Four spokes give 0.71, which a hub raises to 1 to keep its own distance.
    float radius = std::max(hasHub ? 1.0f : 0.0f, 0.5f / std::sin(Radians(pitch / 2)));
    // Rings are added whole, so the count may pass `pointCount`; Trim takes the surplus away.
    for (float phase = 0; std::ssize(points) < pointCount;) {
        for (int spoke = 0; spoke < spokes; ++spoke)
            points.emplace_back(Rotate({0, radius}, phase + spoke * pitch));
        // Just over the distance between neighbours on this ring. Each round overwrites it, so the
        // outermost ring decides.
        sketch.layout.reach = radius * 2.05 * std::sin(Radians(pitch / 2));
        const bool isStaggered = random.Chance(0.7f);
        phase += isStaggered ? pitch / 2 : 0;
        radius += isStaggered ? random.Range(0.7f, 1.2f) : 1;
    }
    sketch.layout.reach = std::max(sketch.layout.reach, 2.0);
    sketch.layout.bends = {static_cast<int>(pitch / 2), 75};
    // Phases are multiples of half a pitch, so the mirror fits every ring. A half turn fits only
    // an even number of spokes.
    const std::array groups{Group(1, true), Group(spokes, true), Group(spokes, false), Group(spokes % 2 ? 1 : 2, true)};
    sketch.group = random.Pick(groups);
    return sketch;
}

// Takes points away, mostly from the rim, which gives a patch its silhouette.
void Trim(Sketch& sketch, int pointCount, Random& random) {
    while (std::ssize(sketch.layout.points) > pointCount + 1) {
        Point victim{};
        for (int candidate = 0; candidate < 3; ++candidate) {
            if (const Point point = random.Pick(sketch.layout.points); glm::length(point) >= glm::length(victim))
                victim = point;
        }
        // The identity is in the group, so at least the victim goes and the loop ends. A large
        // orbit can overshoot: for 9 wanted points, 11 less an orbit of 4 leaves 7, which
        // DraftLayout refuses.
        sketch.DropOrbits([&](Point image) { return glm::distance(image, victim) < SAME_PLACE; });
    }
}

// After a jump the finger is still on the point it entered, and the game sweeps the line between the two.
Result<> OpenLane(Sketch& sketch, Random& random) {
    const Point from = random.Pick(sketch.layout.points);
    const one_stroke::Segment lane{from, random.Pick(sketch.group)(from)};
    // Also catches the identity and points on the mirror axis, whose image is the point itself.
    if (glm::distance(lane.from, lane.to) < MIN_JUMP)
        return Fail("the jump is too short");
    sketch.DropOrbits([&](Point image) {
        const bool isEnd = glm::distance(image, lane.from) < SAME_PLACE || glm::distance(image, lane.to) < SAME_PLACE;
        return !isEnd && lane.DistanceTo(image) < LANE_HALF_WIDTH;
    });
    // Looked up only now, since dropping points shifts the indices. An end is gone if one of its
    // images lay in the lane.
    sketch.layout.transfers = {sketch.IndexOf(lane.from), sketch.IndexOf(lane.to)};
    return std::ranges::min(*sketch.layout.transfers) < 0 ? Result<>(Fail("the lane swallowed its ends")) : Result<>();
}

bool IsWellShaped(const std::vector<Point>& points) {
    Bounds<Point> bounds;
    for (const Point point : points)
        bounds.Add(point);
    const Point extent = bounds.extent();
    // A layout 4 wide must be at least 3.4 high, and MAX_EXTENT stops it at 5.4 before the ratio
    // does.
    return extent.x <= MAX_EXTENT.x && extent.y <= MAX_EXTENT.y && extent.y >= 0.85 * extent.x &&
           extent.y <= 1.75 * extent.x;
}

} // namespace

Result<Layout> DraftLayout(int pointCount, bool withTransfers, Random& random) {
    const bool isRings = random.Chance(RING_CHANCE);
    Sketch sketch = isRings ? SketchRings(pointCount, random) : SketchLattice(pointCount, random);
    if (std::ssize(sketch.layout.points) > pointCount * 3 / 2 + 2)
        return Fail("the layout is too large");
    Trim(sketch, pointCount, random);
    if (std::ssize(sketch.layout.points) < std::max(pointCount - 1, 3) || !IsWellShaped(sketch.layout.points))
        return Fail("the layout does not suit the board");
    if (const Result<> opened = withTransfers ? OpenLane(sketch, random) : Result<>(); !opened)
        return opened.failure();

    // Every image is found, because points were only ever removed together with their images.
    for (const Affine& symmetry : sketch.group) {
        Layout::Mapping mapping{.mirrors = Cross(symmetry.xAxis, symmetry.yAxis) < 0};
        for (const Point point : sketch.layout.points)
            mapping.image.push_back(sketch.IndexOf(symmetry(point)));
        sketch.layout.symmetries.push_back(std::move(mapping));
    }
    return std::move(sketch.layout);
}

} // namespace mirvel::stages
