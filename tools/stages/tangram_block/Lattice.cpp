/*
 * Turns shapes on the board into sets of quarter cells and back. A quarter's number packs its cell
 * and its side, and the functions unpack it to find centres, triangles and neighbours. RegionOf
 * brings a polygon into this form, the middle functions shift, fill, test and measure it, and
 * RingsOf leads back to polygons.
 */
#include "tools/stages/tangram_block/Lattice.h"
#include "tools/stages/grid/Bounds.h"

namespace mirvel::stages::lattice {
namespace {

constexpr int QUARTERS_PER_CELL = 4;

IVec2 CellOf(int quarter) {
    return CELLS.Position(quarter / QUARTERS_PER_CELL);
}

Side SideOf(int quarter) {
    return SIDES[quarter % QUARTERS_PER_CELL];
}

Point MiddleOf(IVec2 cell) {
    return Point(cell) + 0.5;
}

Polygon TriangleOf(int quarter) {
    const Point middle = MiddleOf(CellOf(quarter));
    const Point out = Point(Step(SideOf(quarter))) / 2.0;
    const Point along = Point(Step(Turned(SideOf(quarter), 1))) / 2.0;
    return {{middle, middle + out - along, middle + out + along}};
}

} // namespace

int QuarterAt(IVec2 cell, Side side) {
    return CELLS.Cell(cell) * QUARTERS_PER_CELL + ToInt(side);
}

// The centre of a triangle lies two thirds of its height from the apex, here a third of a cell: in
// cell (0, 0) a side that steps by (1, 0) gives (0.83, 0.5). No grid line or cell diagonal meets
// such a point, so RegionOf has no borderline cases for shapes on the lattice.
Point CenterOf(int quarter) {
    return MiddleOf(CellOf(quarter)) + Point(Step(SideOf(quarter))) / 3.0;
}

Cover RegionOf(const Polygon& polygon) {
    Cover region;
    for (int quarter = 0; quarter < CELLS.size() * QUARTERS_PER_CELL; ++quarter)
        region[quarter] = polygon.Contains(CenterOf(quarter));
    return region;
}

std::optional<Cover> Shifted(const Cover& region, IVec2 cells) {
    Cover shifted;
    for (const int quarter : PartsOf(region)) {
        if (!CELLS.Contains(CellOf(quarter) + cells))
            return std::nullopt;
        shifted.set(QuarterAt(CellOf(quarter) + cells, SideOf(quarter)));
    }
    return shifted;
}

Cover PartAround(const Cover& region, int quarter) {
    Cover part;
    for (std::vector<int> open{quarter}; !open.empty();) {
        const int next = open.back();
        open.pop_back();
        // Tested when taken, not when pushed, since a quarter can be pushed from several
        // neighbours. A start outside the region gives an empty part.
        if (!region[next] || part[next])
            continue;
        part.set(next);
        const IVec2 cell = CellOf(next);
        const Side side = SideOf(next);
        open.push_back(QuarterAt(cell, Turned(side, 1)));
        open.push_back(QuarterAt(cell, Turned(side, -1)));
        if (CELLS.Contains(cell + Step(side)))
            open.push_back(QuarterAt(cell + Step(side), Opposite(side)));
    }
    return part;
}

bool IsConnected(const Cover& region) {
    // An empty region is not connected; testing that first also keeps front() off an empty list.
    return region.any() && PartAround(region, PartsOf(region).front()) == region;
}

bool IsOfHalfCells(const Cover& region) {
    for (int first = 0; first < CELLS.size() * QUARTERS_PER_CELL; first += QUARTERS_PER_CELL) {
        // Compares the two pairs of opposite quarters: a half cell gives 1 and 1, a full one 2 and
        // 2, but a lone quarter 1 and 0.
        if (region[first] + region[first + 2] != region[first + 1] + region[first + 3])
            return false;
    }
    return true;
}

IVec2 SizeOf(const Cover& region) {
    CellBounds bounds;
    for (const int quarter : PartsOf(region))
        bounds.Add(CellOf(quarter));
    return bounds.size();
}

std::vector<Polygon> RingsOf(const Cover& region) {
    std::vector<Polygon> triangles;
    for (const int quarter : PartsOf(region))
        triangles.push_back(TriangleOf(quarter));
    std::vector<Polygon> rings = Union(triangles);
    for (Polygon& ring : rings) {
        // The corners of a region of half cells are whole numbers, so rounding only drops noise. A
        // lone quarter has a corner in the middle of its cell, which rounding would move.
        for (Point& vertex : ring.vertices)
            vertex = glm::round(vertex) + 0.0; // Adding zero drops the sign of a negative zero.
    }
    return rings;
}

} // namespace mirvel::stages::lattice
