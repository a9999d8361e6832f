// The numbering of the board, and the test for a completed house.
//
// Cells are indexed 0 to 80 row by row. Rows, columns and blocks count from 1:   1 2 3
//                                                                                4 5 6
//                                                                                7 8 9
#pragma once

#include <span>

namespace mirvel::sudoku {

class Sudoku;

inline constexpr int PLACE = 9; // cells in a house, and houses of a kind
inline constexpr int BLOCK_SIDE = 3;
inline constexpr int CELL_COUNT = PLACE * PLACE;
inline constexpr int NO_CELL = -1;

class SudokuTool {
public:
    static constexpr int GetNodeRow(int index) { return index / PLACE + 1; }
    static constexpr int GetNodeCol(int index) { return index % PLACE + 1; }
    static constexpr int GetNodeIndex(int row, int col) { return (row - 1) * PLACE + col - 1; }
    static constexpr int GetNodeBlock(int index) { return GetNodeBlock(GetNodeRow(index), GetNodeCol(index)); }
    static constexpr int GetNodeBlock(int row, int col) {
        return (row - 1) / BLOCK_SIDE * BLOCK_SIDE + (col - 1) / BLOCK_SIDE + 1;
    }

    // True when the cells all hold digits and no digit twice. The digits need not be the right ones.
    static bool IsFullHouse(const Sudoku& sudoku, std::span<const int> cells);
    static bool IsBlockFullHouse(const Sudoku& sudoku, int block);
    static bool IsRowFullHouse(const Sudoku& sudoku, int row);
    static bool IsColFullHouse(const Sudoku& sudoku, int col);
};

} // namespace mirvel::sudoku
