#pragma once

#include <functional>
#include <string>

#include "tools/stages/grid/Grid.h"

namespace mirvel::stages {

// One of the eight ways to lay a board down: mirrored left to right or not, then turned clockwise.
struct Symmetry {
    bool mirrored = false;
    int quarterTurns = 0;

    // About the origin. Serves IVec2 and Vec2.
    template <class Point>
    Point Apply(Point point) const {
        if (mirrored)
            point.x = -point.x;
        for (int turn = 0; turn < quarterTurns; ++turn)
            point = {-point.y, point.x};
        return point;
    }

    Side Apply(Side side) const;
    Grid Apply(Grid grid) const;
    // The number that a cell of `grid` has in Apply(grid).
    int Apply(Grid grid, int cell) const;
};

inline constexpr std::array<Symmetry, 8> SYMMETRIES{
    {{false, 0}, {false, 1}, {false, 2}, {false, 3}, {true, 0}, {true, 1}, {true, 2}, {true, 3}}};

// The least of a stage's eight descriptions: equal for stages that differ only by rotation or mirroring.
std::string Fingerprint(const std::function<std::string(Symmetry)>& describe);

// The same for a board that is described cell by cell. `describe` passes whatever has a direction through the symmetry.
std::string GridFingerprint(Grid grid, const std::function<std::string(int cell, Symmetry)>& describe);

// The same for a board cut into groups (colours, pieces) whose numbering does not matter.
// Negative numbers (holes, walls) keep their meaning.
std::string PartitionFingerprint(Grid grid, const std::vector<int>& groupOfCell);

} // namespace mirvel::stages
