/*
 * Places a ghost where a step ends: the model works out the shifted cells, and the first of them
 * gives the position, so they are stored before it is set.
 */
#include "games/escape_moonie/view/escape/UIEscapeGuider.h"

#include "games/escape_moonie/view/escape/UIEscaper.h"

namespace mirvel::UI::Escape {

void UIEscapeGuider::Init(const escape::SolveStep& solveStep) {
    _lstSolveBlockIndex = escape::EscapeModel::inst().ShiftedCells(solveStep.escaperIndex, solveStep.SignedCells());
    comEscaper->Init(solveStep.escaperIndex);
    comEscaper->MakeGhost();
    comEscaper->HideArrows();
    SetPosition(UIEscaper::PositionOf(GetFirstBlockIndex()));
}

} // namespace mirvel::UI::Escape
