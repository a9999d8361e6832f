#pragma once

#include <bitset>
#include <vector>

namespace mirvel::stages {

// A set of a board's smallest parts: its cells, or the quarters of its cells.
using Cover = std::bitset<400>;

// How hard it is to fill a board with pieces that do not turn: the binary logarithm of the placements that are
// tried for each solution found, always filling the first free part. `places` has every legal place of each piece.
double CoverEffort(const Cover& board, const std::vector<std::vector<Cover>>& places);

// The numbers of the parts, rising.
std::vector<int> PartsOf(const Cover& cover);

} // namespace mirvel::stages
