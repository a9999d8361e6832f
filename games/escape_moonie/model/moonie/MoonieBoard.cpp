/*
 * Tracks what one play has painted, and reduces a path of cells to its slides.
 */
#include "games/escape_moonie/model/moonie/MoonieBoard.h"

namespace mirvel::moonie {

MoonieBoard::MoonieBoard(MoonieLattice lattice)
    : _lattice(std::move(lattice)), _floorCount(static_cast<int>(_lattice.FloorCells().size())) {
    Reset();
}

void MoonieBoard::StepOn(IVec2 cell) {
    _figure = cell;
    // Counted before the cell is marked, so stepping on it again adds nothing.
    _paintedCount += !IsPainted(cell);
    _painted[_lattice.IndexOf(cell)] = true;
}

void MoonieBoard::Reset() {
    _painted.assign(_lattice.cellCount(), false);
    _paintedCount = 0;
    // The start is painted at once, so the count begins at 1. The flags must have their size by
    // then.
    StepOn(_lattice.CellsOf(LatticeType::PLAYER_POS).at(0));
}

std::vector<MoveDirection> SlidesOf(const CellPath& path) {
    std::vector<MoveDirection> slides;
    for (size_t index = 1; index < path.size(); ++index) {
        const MoveDirection direction = DirectionBetween(path[index - 1], path[index]);
        // The cells (1,1), (2,1), (3,1), (3,2) give RIGHT, DOWN.
        if (slides.empty() || slides.back() != direction)
            slides.push_back(direction);
    }
    return slides;
}

} // namespace mirvel::moonie
