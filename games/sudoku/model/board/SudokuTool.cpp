/*
 * Decides whether a house is complete by entering its digits into a DigitList, and offers that
 * test by block, row or column number.
 */
#include "games/sudoku/model/board/SudokuTool.h"

#include "games/sudoku/model/board/Sudoku.h"

namespace mirvel::sudoku {

bool SudokuTool::IsFullHouse(const Sudoku& sudoku, std::span<const int> cells) {
    DigitList seen;
    // Add refuses both 0 and a repeated digit, so one call detects empty cells and duplicates, and
    // the scan stops at the first.
    return std::ranges::all_of(cells, [&](int cell) { return seen.Add(sudoku.GetNode(cell).num); });
}

bool SudokuTool::IsBlockFullHouse(const Sudoku& sudoku, int block) {
    return IsFullHouse(sudoku, Sudoku::GetBlockNodes(block));
}

bool SudokuTool::IsRowFullHouse(const Sudoku& sudoku, int row) {
    return IsFullHouse(sudoku, Sudoku::GetRowNodes(row));
}

bool SudokuTool::IsColFullHouse(const Sudoku& sudoku, int col) {
    return IsFullHouse(sudoku, Sudoku::GetColNodes(col));
}

} // namespace mirvel::sudoku
