#pragma once

#include "games/escape_moonie/model/moonie/MoonieLattice.h"

namespace mirvel::moonie {

// One play of a stage: where the figure stands and what it has painted. It has its own copy of the lattice.
class MoonieBoard {
public:
    // The lattice must have a start.
    explicit MoonieBoard(MoonieLattice lattice);

    const MoonieLattice& lattice() const { return _lattice; }
    IVec2 figure() const { return _figure; }
    bool IsPainted(IVec2 cell) const { return _painted[_lattice.IndexOf(cell)]; }
    int paintedCount() const { return _paintedCount; }
    bool IsComplete() const { return _paintedCount == _floorCount; }

    // The cells of a slide from where the figure stands, that one first.
    CellPath FindPath(MoveDirection direction) const { return _lattice.Slide(_figure, direction); }
    // Puts the figure on a floor cell and paints it.
    void StepOn(IVec2 cell);
    void Reset();

private:
    MoonieLattice _lattice;
    int _floorCount;
    int _paintedCount = 0;
    std::vector<bool> _painted;
    IVec2 _figure{};
};

// The direction of each straight run of a path.
std::vector<MoveDirection> SlidesOf(const CellPath& path);

} // namespace mirvel::moonie
