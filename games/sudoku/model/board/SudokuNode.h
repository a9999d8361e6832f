// One cell of a board, owned by the board. The board's operations see to it that a cell with a digit has no notes.
#pragma once

#include "games/sudoku/model/board/DigitList.h"
#include "games/sudoku/model/board/SudokuTool.h"

namespace mirvel::sudoku {

struct SudokuNode {
    SudokuNode() = default;
    SudokuNode(int cell, int digit, bool isGiven)
        : num(digit),
          isRaw(isGiven),
          index(cell),
          row(SudokuTool::GetNodeRow(cell)),
          col(SudokuTool::GetNodeCol(cell)),
          block(SudokuTool::GetNodeBlock(cell)) {}

    bool IsEmpty() const { return num <= 0; }
    void AddCandidate(int candidateNum) { lstCandidate.Add(candidateNum); }
    void RemoveCandidate(int candidateNum) { lstCandidate.Remove(candidateNum); }
    void ClearCandidate() { lstCandidate.Clear(); }

    DigitList lstCandidate; // the notes, in order of entry
    int num = 0;            // 0 when empty
    bool isRaw = false;     // given by the stage
    int index = 0;
    int row = 0;
    int col = 0;
    int block = 0;
};

} // namespace mirvel::sudoku
