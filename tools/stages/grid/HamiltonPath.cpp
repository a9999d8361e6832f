#include "tools/stages/grid/HamiltonPath.h"

namespace mirvel::stages {
namespace {

// Enough to cover nearly any board that can be covered, and to stir the path well afterwards.
constexpr int MOVES_PER_CELL = 60;

} // namespace

// One end steps to a neighbour. Where that is on the path already, it "bites back": the link behind the bitten
// cell opens, and the loose part, reversed, gives the new end.
//
//   a - b - c        a - b   c
//           |   ->       |   |
//       e - d            e - d
std::vector<int> RandomCoveringPath(Grid grid, const IsOpen& isOpen, Random& random) {
    std::vector<int> openCells;
    for (int cell = 0; cell < grid.size(); ++cell) {
        if (isOpen(cell))
            openCells.push_back(cell);
    }
    if (openCells.empty())
        return {};

    std::vector<int> path{random.Pick(openCells)};
    for (int move = 0; move < MOVES_PER_CELL * grid.size(); ++move) {
        if (random.Chance(0.5f))
            std::ranges::reverse(path);
        const std::optional<int> next = grid.Neighbour(path.back(), random.Pick(SIDES));
        if (!next || !isOpen(*next))
            continue;
        if (const auto bitten = std::ranges::find(path, *next); bitten != path.end())
            std::reverse(bitten + 1, path.end());
        else
            path.push_back(*next);
    }
    return path;
}

std::vector<std::vector<int>> CutPath(const std::vector<int>& path, int pieces, int shortest, Random& random) {
    // Dealing the spare cells in runs makes the lengths differ more than dealing them one by one would.
    constexpr int LONGEST_RUN = 3;
    std::vector<int> lengths(pieces, shortest);
    for (int spare = static_cast<int>(path.size()) - pieces * shortest; spare > 0;) {
        const int run = std::min(spare, random.Range(1, LONGEST_RUN + 1));
        random.Pick(lengths) += run;
        spare -= run;
    }

    std::vector<std::vector<int>> cut;
    auto first = path.begin();
    for (const int length : lengths) {
        cut.emplace_back(first, first + length);
        first += length;
    }
    return cut;
}

} // namespace mirvel::stages
