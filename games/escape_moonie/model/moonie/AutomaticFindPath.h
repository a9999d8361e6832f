#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/loop/Routine.h"
#include "games/escape_moonie/model/moonie/MoonieLattice.h"

namespace mirvel::moonie {

struct FoundPath {
    CellPath path;                    // The start first.
    std::optional<IVec2> unreachable; // The floor cell at which the search gave up, leaving the path partial.
};

// The level maker's search for a path that paints the whole floor. It tries every chain of slides that each paint
// something, and completes the best of them by the shortest routes to the cells that are left.
// Both steps give up after a fixed number of slides and use the best they have by then.
class AutomaticFindPath {
public:
    // The lattice must have a start.
    static FoundPath Find(const MoonieLattice& lattice);
    // The same on a background thread. The routine answers on the main thread.
    static Routine FindInBackground(MoonieLattice lattice, Callback<void(const FoundPath&)> onFound);

private:
    explicit AutomaticFindPath(const MoonieLattice& lattice);

    FoundPath Run();
    void Begin(IVec2 from);
    void StartFindPathHint();
    void FindPathPos(IVec2 targetPos);
    bool IsWorthKeeping(size_t routeCells) const;
    // Calls `next` with the path longer by each slide that crosses a cell not yet on it. False when there is none.
    template <class Next>
    bool ForEachNewSlide(Next next);

    const MoonieLattice& _lattice;
    const CellPath _floor;
    int _slidesLeft = 0;

    CellPath _path;           // Being tried.
    std::vector<int> _visits; // How often it crosses each cell.
    size_t _distinct = 0;
    CellPath _best;
    size_t _bestDistinct = 0;
};

} // namespace mirvel::moonie
