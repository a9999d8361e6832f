#pragma once

#include "UI/Sudoku/SudokuNode.h"
#include "games/sudoku/model/board/Sudoku.h"

namespace mirvel::UI::Sudoku {

// One cell, in the play window and in the hint window. Each window adds its own highlights.
class UISudokuNode : public UISudokuNodeFields {
public:
    // Shows the cell's digit, in red when it breaks a rule, or else its notes.
    void ShowNode(const sudoku::Sudoku& board, int index);
    UICandidate& candidate(int digit) const;
};

} // namespace mirvel::UI::Sudoku
