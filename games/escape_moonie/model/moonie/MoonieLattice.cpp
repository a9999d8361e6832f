/*
 * Defines the steps on the grid and how far a slide goes. The cell lists are filtered from Cells,
 * and Slide takes its end from StopOf, so the two agree on where a figure halts.
 */
#include "games/escape_moonie/model/moonie/MoonieLattice.h"

#include "engine/core/Enum.h"

namespace mirvel::moonie {

IVec2 StepOf(MoveDirection direction) {
    // Indexed by the enum's value. Rows grow downward, so UP is -1 in y.
    static const std::array<IVec2, 5> STEPS{{{0, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    return STEPS[ToInt(direction)];
}

MoveDirection DirectionBetween(IVec2 from, IVec2 to) {
    for (const MoveDirection direction : DIRECTIONS) {
        if (from + StepOf(direction) == to)
            return direction;
    }
    return MoveDirection::NONE;
}

CellPath MoonieLattice::Cells() const {
    CellPath cells;
    // This is not the storage order: in a 2 by 2 lattice these cells have the indexes 0, 2, 1, 3.
    for (int x = 0; x < _size.x; ++x) {
        for (int y = 0; y < _size.y; ++y)
            cells.emplace_back(x, y);
    }
    return cells;
}

CellPath MoonieLattice::CellsOf(LatticeType type) const {
    CellPath cells = Cells();
    std::erase_if(cells, [&](IVec2 cell) { return At(cell) != type; });
    return cells;
}

CellPath MoonieLattice::FloorCells() const {
    CellPath cells = Cells();
    std::erase_if(cells, [&](IVec2 cell) { return !IsFloor(cell); });
    return cells;
}

IVec2 MoonieLattice::StopOf(IVec2 from, MoveDirection direction) const {
    const IVec2 step = StepOf(direction);
    // NONE has a zero step and would loop forever on floor. IsFloor is false on the outer ring,
    // which keeps the slide inside the grid.
    while (direction != MoveDirection::NONE && IsFloor(from + step))
        from += step;
    return from;
}

CellPath MoonieLattice::Slide(IVec2 from, MoveDirection direction) const {
    const IVec2 stop = StopOf(from, direction);
    CellPath path{from};
    while (path.back() != stop)
        path.push_back(path.back() + StepOf(direction));
    return path;
}

} // namespace mirvel::moonie
