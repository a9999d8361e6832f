// Boards for the sudoku tests. Cells are written as row and column: At(23) is row 2, column 3.
#pragma once

#include "games/sudoku/model/SudokuStage.h"

namespace mirvel::sudoku {

constexpr int At(int rowAndCol) {
    return SudokuTool::GetNodeIndex(rowAndCol / 10, rowAndCol % 10);
}

inline const std::string SOLVED =
    "123456789"
    "456789123"
    "789123456"
    "234567891"
    "567891234"
    "891234567"
    "345678912"
    "678912345"
    "912345678";

inline SudokuStage SolvedExcept(std::initializer_list<int> blanks) {
    SudokuStage stage{SOLVED, SOLVED};
    for (const int cell : blanks)
        stage.code[At(cell)] = Sudoku::EMPTY_MARK;
    return stage;
}

// A board that has only these givens, as {cell, digit}.
inline Sudoku WithGivens(std::initializer_list<std::pair<int, int>> givens) {
    std::string code(CELL_COUNT, Sudoku::EMPTY_MARK);
    for (const auto& [cell, digit] : givens)
        code[At(cell)] = static_cast<char>('0' + digit);
    return Sudoku(code);
}

} // namespace mirvel::sudoku
