#pragma once

#include "engine/geometry/Polygon.h"
#include "tools/stages/grid/Grid.h"
#include "tools/stages/tangram_block/CoverSearch.h"

// Regions of a 10 x 10 board whose edges run along the grid or its diagonals. A region is a Cover of quarters:
// each cell has four, one on each of its sides, and two neighbouring ones make a half-cell triangle.
//
//   +-----+
//   | \0/ |
//   |3 X 1|
//   | /2\ |
//   +-----+
namespace mirvel::stages::lattice {

inline constexpr Grid CELLS{10, 10};

int QuarterAt(IVec2 cell, Side side);
Point CenterOf(int quarter);

// The quarters whose centres lie inside.
Cover RegionOf(const Polygon& polygon);
// None when it would leave the board.
std::optional<Cover> Shifted(const Cover& region, IVec2 cells);
// The quarters of `region` that can be reached from one of them across edges.
Cover PartAround(const Cover& region, int quarter);
bool IsConnected(const Cover& region);
// False when a cell is cut along both diagonals.
bool IsOfHalfCells(const Cover& region);
// The size of its box, in cells.
IVec2 SizeOf(const Cover& region);
// Its outline and, with negative areas, its holes.
std::vector<Polygon> RingsOf(const Cover& region);

} // namespace mirvel::stages::lattice
