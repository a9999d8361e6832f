#pragma once

#include "tools/stages/grid/GridSearch.h"

namespace mirvel::stages {

// A random path of neighbouring cells that visits as many of the open cells as it can, each once.
// It falls short where the cells allow no full path, or only very few; compare its size to tell.
std::vector<int> RandomCoveringPath(Grid grid, const IsOpen& isOpen, Random& random);

// Cuts a path into so many pieces of random lengths. The path must have room for that many of the shortest.
std::vector<std::vector<int>> CutPath(const std::vector<int>& path, int pieces, int shortest, Random& random);

} // namespace mirvel::stages
