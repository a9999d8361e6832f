/*
 * Does the arithmetic of a rectangular board: sides, turns, and the change between cell numbers
 * and positions. Neighbour does the bounds check on which Neighbours and SideTowards rest.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace mirvel::stages {

// Clockwise, with y pointing down.
enum class Side { UP, RIGHT, DOWN, LEFT };

// In the order of the enum, since Turned uses a side's number as an index here. Step's table
// relies on the same order.
inline constexpr std::array SIDES{Side::UP, Side::RIGHT, Side::DOWN, Side::LEFT};

constexpr Side Turned(Side side, int quarterTurns) {
    // Wrapping makes LEFT, turned once, come round from 3 + 1 to UP.
    return SIDES[Wrap(ToInt(side) + quarterTurns, 4)];
}

constexpr Side Opposite(Side side) {
    return Turned(side, 2);
}

inline IVec2 Step(Side side) {
    return std::array<IVec2, 4>{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}}[ToInt(side)];
}

// The geometry of a rectangular board whose cells are numbered row by row from the top-left corner.
struct Grid {
    int width = 0;
    int height = 0;

    int size() const { return width * height; }
    // With a width of 5, position (2, 1) is cell 7. Nothing is checked: (5, 0) would give cell 5,
    // which is (0, 1), so Neighbour asks Contains first.
    int Cell(IVec2 position) const { return position.y * width + position.x; }
    IVec2 Position(int cell) const { return {cell % width, cell / width}; }
    bool Contains(IVec2 at) const { return at.x >= 0 && at.x < width && at.y >= 0 && at.y < height; }

    std::optional<int> Neighbour(int cell, Side side) const {
        const IVec2 position = Position(cell) + Step(side);
        return Contains(position) ? std::optional(Cell(position)) : std::nullopt;
    }

    std::vector<int> Neighbours(int cell) const {
        std::vector<int> cells;
        for (const Side side : SIDES) {
            if (const std::optional<int> neighbour = Neighbour(cell, side))
                cells.push_back(*neighbour);
        }
        return cells;
    }

    // None when the cells are not neighbours.
    std::optional<Side> SideTowards(int from, int to) const {
        for (const Side side : SIDES) {
            if (Neighbour(from, side) == to)
                return side;
        }
        return std::nullopt;
    }
};

} // namespace mirvel::stages
