// One block, row or column, as a value. It lets a rule be written once for all three kinds.
#pragma once

#include "games/sudoku/model/board/SudokuTool.h"

#include <array>
#include <span>

namespace mirvel::sudoku {

enum class HouseKind { BLOCK, ROW, COL };

// The order in which every search visits the kinds.
inline constexpr std::array HOUSE_KINDS{HouseKind::BLOCK, HouseKind::ROW, HouseKind::COL};
inline constexpr std::array LINE_KINDS{HouseKind::ROW, HouseKind::COL};

// The kind of line that crosses a row or a column.
constexpr HouseKind Across(HouseKind line) {
    return line == HouseKind::ROW ? HouseKind::COL : HouseKind::ROW;
}

struct House {
    HouseKind kind = HouseKind::BLOCK;
    int number = 0; // 1 to 9

    // The house of that kind in which the cell lies.
    static constexpr House Of(HouseKind kind, int cell) {
        if (kind == HouseKind::BLOCK)
            return {kind, SudokuTool::GetNodeBlock(cell)};
        return {kind, kind == HouseKind::ROW ? SudokuTool::GetNodeRow(cell) : SudokuTool::GetNodeCol(cell)};
    }

    // Blocks 1 to 9, then the rows, then the columns.
    static std::span<const House> All();
    static std::span<const House> AllOf(HouseKind kind);

    // The nine cells in index order; none when the number is outside 1 to 9.
    std::span<const int> cells() const;
    constexpr bool Contains(int cell) const { return Of(kind, cell).number == number; }

    bool operator==(const House&) const = default;
};

constexpr bool ShareHouse(HouseKind kind, int cell, int other) {
    return House::Of(kind, cell).Contains(other);
}

// True when the cells share any house. A cell sees itself.
constexpr bool Sees(int cell, int other) {
    return ShareHouse(HouseKind::BLOCK, cell, other) || ShareHouse(HouseKind::ROW, cell, other) ||
           ShareHouse(HouseKind::COL, cell, other);
}

// The cell of a row or column that is level with `cell`.
constexpr int CellLevelWith(House line, int cell) {
    return line.kind == HouseKind::ROW ? SudokuTool::GetNodeIndex(line.number, SudokuTool::GetNodeCol(cell))
                                       : SudokuTool::GetNodeIndex(SudokuTool::GetNodeRow(cell), line.number);
}

} // namespace mirvel::sudoku
