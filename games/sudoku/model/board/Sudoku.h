// The 9 x 9 board: givens, placed digits and notes. A value that owns its cells. A hint replaces the
// player's board with another, so refer to cells by index (0 to 80) and keep no reference to one.
//
// Edits do not judge: a digit or note that breaks the rules is stored. Each returns whether it changed anything.
#pragma once

#include "games/sudoku/model/board/House.h"
#include "games/sudoku/model/board/SudokuNode.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirvel::sudoku {

// Bit numbers in the value of Sudoku::GetRelation.
enum class NodeRelation { NONE, SAME_NUM, SAME_ROW, SAME_COL, SAME_BLOCK };

constexpr int RelationBit(NodeRelation relation) {
    return 1 << static_cast<int>(relation);
}

class Sudoku {
public:
    static constexpr char EMPTY_MARK = '.';

    // A board without givens.
    Sudoku();
    // The code has one character per cell: a given digit or EMPTY_MARK. A bad code leaves the board without givens.
    explicit Sudoku(std::string_view sudokuCode);

    static bool IsValidCode(std::string_view sudokuCode);
    // Starts afresh from the code. A bad code is logged and changes nothing.
    void SetSudokuCode(std::string_view sudokuCode);
    const std::string& sudokuCode() const { return _sudokuCode; }

    Sudoku Clone() const { return *this; }
    // Same code, digits and notes, whatever the order of the notes.
    bool IsEqual(const Sudoku& compareSudoku) const;
    // No cell is empty. The digits need not be the right ones.
    bool IsFull() const;

    const SudokuNode& GetNode(int index) const { return _lstNode.at(index); }
    SudokuNode& GetNode(int index) { return _lstNode.at(index); }
    std::span<const SudokuNode> nodes() const { return _lstNode; }
    const DigitList& GetCandidates(int index) const { return GetNode(index).lstCandidate; }

    // A house's cells in index order; none for a number outside 1 to 9.
    static std::span<const int> GetRowNodes(int row) { return House{HouseKind::ROW, row}.cells(); }
    static std::span<const int> GetColNodes(int col) { return House{HouseKind::COL, col}.cells(); }
    static std::span<const int> GetBlockNodes(int block) { return House{HouseKind::BLOCK, block}.cells(); }
    // The 21 cells that share a house with the cell, itself included, in index order.
    static std::vector<int> GetRelationNodes(int index);

    // No other cell of the cell's houses holds `inputNum`. An empty cell holds 0, so 0 rarely fits.
    bool CanFill(int index, int inputNum) const;
    bool CanFillInBlock(int index, int inputNum) const { return CanFillIn(HouseKind::BLOCK, index, inputNum); }
    bool CanFillInRow(int index, int inputNum) const { return CanFillIn(HouseKind::ROW, index, inputNum); }
    bool CanFillInCol(int index, int inputNum) const { return CanFillIn(HouseKind::COL, index, inputNum); }
    // The digits for which CanFill holds, ascending.
    DigitList GetFillableNums(int index) const;

    // Places the digit and drops every note on the board that the digits now rule out.
    bool FillNum(int index, int inputNum);
    bool FillCandidate(int index, int candidate);
    bool RemoveCandidate(int index, int candidate);
    bool HasCandidate(int index, int candidate) const {
        return GetNode(index).IsEmpty() && GetCandidates(index).Contains(candidate);
    }
    bool CanClear(int index) const;
    bool ClearNode(int index);
    // Back to the givens.
    void Reset();

    // Replaces the notes with every digit that fits.
    void AutoCandidate(int index);
    void AutoCandidate();
    // Drops the notes that do not fit.
    void AmendCandidate();

    // The RelationBit of each relation that holds; 0 when either index is NO_CELL.
    int GetRelation(int index, int selectedIndex) const;
    // Nine less the times the digit stands on the board; can be negative.
    int GetRemainNumCnt(int num) const;
    // The times the digit stands on the board without a conflict.
    int GetLegalNumCnt(int num) const;

private:
    bool CanFillIn(HouseKind kind, int index, int inputNum) const;
    bool TakesNotes(int index, std::string_view action) const;

    std::array<SudokuNode, CELL_COUNT> _lstNode;
    std::string _sudokuCode;
};

} // namespace mirvel::sudoku
