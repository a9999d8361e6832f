#pragma once

#include <array>

#include "games/grid_puzzles/model/folding/FoldingBlocksLevelData.h"

namespace mirvel::grid_puzzles {

inline constexpr std::array FOLD_DIRECTIONS{Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};

// One cell's step, with y up; zero for NONE.
IVec2 StepOf(Direction direction);

// A rectangle of cells. Both ends count, so a single cell has width and height 0.
struct BlocksRange {
    // The cells must not be empty.
    static BlocksRange Around(const Cells& cells);

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    bool Contains(Cell cell) const { return cell.x >= x && cell.x <= xMax() && cell.y >= y && cell.y <= yMax(); }

    // The cell's image across one edge.
    Cell Mirror(Cell cell, Direction edge) const;
    // Together with its image across one edge. The centre of that lies on the edge.
    BlocksRange Doubled(Direction edge) const;
    // Takes Doubled back.
    BlocksRange Halved(Direction edge) const;

    bool operator==(const BlocksRange&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace mirvel::grid_puzzles
