#pragma once

#include "games/escape_moonie/model/moonie/AutomaticFindPath.h"
#include "games/escape_moonie/model/moonie/MoonieLevelData.h"

namespace mirvel::moonie {

// The lattice in the level maker, which may have any number of starts, and the result of its last search.
// Every change drops that result, so what is saved is always what is shown.
class MoonieDraft {
public:
    enum class Outcome { NoStart, Passable, Impassable };

    MoonieDraft() = default;
    // A ring of walls around floor.
    explicit MoonieDraft(IVec2 size);
    explicit MoonieDraft(MoonieLattice lattice) : _lattice(std::move(lattice)) {}

    const MoonieLattice& lattice() const { return _lattice; }
    // The cell that the last search could not reach.
    bool IsUnreachable(IVec2 cell) const { return _unreachable == cell; }
    const std::optional<MoonieLevelData>& searched() const { return _searched; }

    // Plain floor becomes wall, and anything else plain floor.
    void ToggleWall(IVec2 cell);
    void ToggleStart(IVec2 cell);
    void ForgetSearch();
    // From the last of the starts; the others count as floor.
    Outcome Search();

private:
    void Change(IVec2 cell, LatticeType type);

    MoonieLattice _lattice;
    std::optional<IVec2> _unreachable;
    std::optional<MoonieLevelData> _searched;
};

} // namespace mirvel::moonie
