/*
 * Edits a lattice and searches it on request. Both toggles go through Change, which drops the
 * searched level. Search works on a copy with a single start, so the draft keeps its other starts.
 */
#include "games/escape_moonie/model/moonie/MoonieDraft.h"

namespace mirvel::moonie {

MoonieDraft::MoonieDraft(IVec2 size) : _lattice(size) {
    for (const IVec2 cell : _lattice.Cells()) {
        if (_lattice.IsInner(cell))
            _lattice.Set(cell, LatticeType::CAN_WALK);
    }
}

void MoonieDraft::ToggleWall(IVec2 cell) {
    // Toggling a cell marked unreachable makes it plain floor and clears the mark; a second toggle
    // makes it wall.
    const bool isPlainFloor = _lattice.At(cell) == LatticeType::CAN_WALK && !IsUnreachable(cell);
    Change(cell, isPlainFloor ? LatticeType::NO_WALK : LatticeType::CAN_WALK);
}

void MoonieDraft::ToggleStart(IVec2 cell) {
    Change(cell, _lattice.At(cell) == LatticeType::PLAYER_POS ? LatticeType::CAN_WALK : LatticeType::PLAYER_POS);
}

void MoonieDraft::Change(IVec2 cell, LatticeType type) {
    _lattice.Set(cell, type);
    _searched.reset();
    // An edit elsewhere leaves the mark in place.
    if (IsUnreachable(cell))
        _unreachable.reset();
}

void MoonieDraft::ForgetSearch() {
    _searched.reset();
    _unreachable.reset();
}

MoonieDraft::Outcome MoonieDraft::Search() {
    ForgetSearch();
    const CellPath starts = _lattice.CellsOf(LatticeType::PLAYER_POS);
    if (starts.empty())
        return Outcome::NoStart;
    MoonieLattice lattice = _lattice;
    // The start that remains is the lowest one in the rightmost column that has any.
    for (size_t index = 0; index + 1 < starts.size(); ++index)
        lattice.Set(starts[index], LatticeType::CAN_WALK);

    const FoundPath found = AutomaticFindPath::Find(lattice);
    // Kept even when a cell was not reached; the path is then partial.
    _searched = MoonieLevelData{lattice, found.path};
    _unreachable = found.unreachable;
    return _unreachable ? Outcome::Impassable : Outcome::Passable;
}

} // namespace mirvel::moonie
