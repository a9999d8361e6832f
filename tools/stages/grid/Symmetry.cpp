/*
 * Moves sides, grids and cell numbers through a symmetry, and builds texts that come out equal for
 * stages differing only by rotation or mirroring. Fingerprint asks for a description under each
 * symmetry and keeps the least. The grid and partition versions get theirs from DescribeGrid,
 * which walks the cells in their new order.
 */
#include "tools/stages/grid/Symmetry.h"

#include <map>

namespace mirvel::stages {
namespace {

// Reads the board row by row as it lies under the symmetry.
std::string DescribeGrid(Grid grid, Symmetry symmetry, const std::function<std::string(int cell)>& describe) {
    // Turns Apply around: indexed by a cell's new number, it holds the old one.
    std::vector<int> sources(grid.size());
    for (int cell = 0; cell < grid.size(); ++cell)
        sources[symmetry.Apply(grid, cell)] = cell;
    std::string text = std::to_string(symmetry.Apply(grid).width);
    for (const int cell : sources)
        text += '|' + describe(cell);
    return text;
}

} // namespace

Side Symmetry::Apply(Side side) const {
    const bool flips = mirrored && (side == Side::LEFT || side == Side::RIGHT);
    return Turned(flips ? Opposite(side) : side, quarterTurns);
}

Grid Symmetry::Apply(Grid grid) const {
    return quarterTurns % 2 == 0 ? grid : Grid{grid.height, grid.width};
}

int Symmetry::Apply(Grid grid, int cell) const {
    // The origin stays put, so the far corner's image shows how far the board went negative. For a
    // 3x2 grid turned once, (2, 1) goes to (-1, 2), topLeft is (-1, 0), and cell (0, 0) lands in
    // column 1 of row 0.
    const IVec2 topLeft = glm::min(Apply(IVec2(grid.width - 1, grid.height - 1)), IVec2(0));
    return Apply(grid).Cell(Apply(grid.Position(cell)) - topLeft);
}

std::string Fingerprint(const std::function<std::string(Symmetry)>& describe) {
    std::vector<std::string> descriptions;
    for (const Symmetry symmetry : SYMMETRIES)
        descriptions.push_back(describe(symmetry));
    return std::ranges::min(descriptions);
}

std::string GridFingerprint(Grid grid, const std::function<std::string(int, Symmetry)>& describe) {
    return Fingerprint([&](Symmetry symmetry) {
        return DescribeGrid(grid, symmetry, [&](int cell) { return describe(cell, symmetry); });
    });
}

std::string PartitionFingerprint(Grid grid, const std::vector<int>& groupOfCell) {
    return Fingerprint([&](Symmetry symmetry) {
        // Fresh for each symmetry, as groups are numbered in the order met: 7, 7, 3 becomes 0, 0,
        // 1.
        std::map<int, int> orderMet;
        return DescribeGrid(grid, symmetry, [&](int cell) {
            const int group = groupOfCell[cell];
            return std::to_string(group < 0 ? group : orderMet.emplace(group, orderMet.size()).first->second);
        });
    });
}

} // namespace mirvel::stages
