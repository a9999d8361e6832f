#pragma once

#include <functional>

#include "engine/core/Random.h"
#include "tools/stages/grid/Grid.h"

// Searches and random shapes over the open cells of a grid. Cells join by their four sides.
namespace mirvel::stages {

using IsOpen = std::function<bool(int cell)>;

inline constexpr int UNREACHABLE = -1;

// The number of steps from one cell to each cell.
std::vector<int> Distances(Grid grid, int from, const IsOpen& isOpen);

// True when the open cells form at most one region.
bool IsConnected(Grid grid, const IsOpen& isOpen);

// A connected region around `seed`, in the order it grew. It has fewer cells than asked for when it is boxed in.
std::vector<int> GrowRegion(Grid grid, int seed, int cells, const IsOpen& isOpen, Random& random);

} // namespace mirvel::stages
