/*
 * Runs a technique's search and, when it finds something, stores the board, the explanation and a
 * second board with the step carried out.
 */
#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

bool ISolution::Solve(const Sudoku& sudoku) {
    Finding finding = Find(sudoku);
    if (!finding)
        return false;
    _rawSudoku = sudoku;
    _chain = std::move(*finding);
    HandleChain();
    return true;
}

void ISolution::HandleChain() {
    // Works on a copy, so the board before the step keeps its notes for the explanation.
    _solvedSudoku = _rawSudoku;
    if (canElicitNum())
        _solvedSudoku->FillNum(_chain.elicitIndex, _chain.elicitNum);
    for (const auto& [cell, digits] : _chain.dicExcludeCandidate)
        for (const int digit : digits)
            _solvedSudoku->RemoveCandidate(cell, digit);
}

} // namespace mirvel::sudoku
