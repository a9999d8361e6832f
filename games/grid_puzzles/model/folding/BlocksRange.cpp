/*
 * Works out how cells and their bounding rectangle move when folded over an edge. A range stores
 * last minus first, so it spans width + 1 cells, which is where the ones in these sums come from.
 */
#include "games/grid_puzzles/model/folding/BlocksRange.h"

namespace mirvel::grid_puzzles {
namespace {

// Moves one edge outwards by that axis' share of `by`.
BlocksRange Grown(const BlocksRange& range, Direction edge, IVec2 by) {
    const IVec2 step = StepOf(edge);
    const IVec2 growth = glm::abs(step) * by;
    // Only LEFT and DOWN move the origin; the other two just change the size.
    const IVec2 shift = glm::min(step, 0) * by;
    return {range.x + shift.x, range.y + shift.y, range.width + growth.x, range.height + growth.y};
}

} // namespace

IVec2 StepOf(Direction direction) {
    switch (direction) {
        case Direction::UP:
            return {0, 1};
        case Direction::DOWN:
            return {0, -1};
        case Direction::LEFT:
            return {-1, 0};
        case Direction::RIGHT:
            return {1, 0};
        default:
            return {0, 0};
    }
}

BlocksRange BlocksRange::Around(const Cells& cells) {
    const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::x);
    const auto [bottom, top] = std::ranges::minmax(cells, {}, &Cell::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Cell BlocksRange::Mirror(Cell cell, Direction edge) const {
    switch (edge) {
        case Direction::UP:
            // With yMax 1, row 1 lands on 2 and row 0 on 3.
            return {cell.x, 2 * yMax() - cell.y + 1};
        case Direction::DOWN:
            return {cell.x, 2 * y - cell.y - 1};
        case Direction::LEFT:
            return {2 * x - cell.x - 1, cell.y};
        case Direction::RIGHT:
            return {2 * xMax() - cell.x + 1, cell.y};
        default:
            return cell;
    }
}

BlocksRange BlocksRange::Doubled(Direction edge) const {
    // Cells 2 to 3 have x 2 and width 1; doubled to the left they become x 0 and width 3, cells 0
    // to 3.
    return Grown(*this, edge, {width + 1, height + 1});
}

BlocksRange BlocksRange::Halved(Direction edge) const {
    // Needs the same edge as Doubled. Width 3 gives -4 / 2 = -2, so x 0 goes back to 2 and the
    // width to 1.
    return Grown(*this, edge, -IVec2(width + 1, height + 1) / 2);
}

} // namespace mirvel::grid_puzzles
