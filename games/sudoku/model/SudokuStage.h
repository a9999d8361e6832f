// A stage as it is stored, and the questions about a board that need its answer.
// The stored text is the board code, "#" and the 81 digits of the answer.
#pragma once

#include "engine/core/Result.h"
#include "games/sudoku/model/board/Sudoku.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirvel::sudoku {

struct SudokuStage {
    std::string code;   // what a Sudoku is built from
    std::string answer; // a code without empty cells

    // Refuses a text whose answer breaks the rules or disagrees with a given, or that leaves nothing to fill in.
    static Result<SudokuStage> Parse(std::string_view text);
    std::string ToText() const;

    int AnswerAt(int index) const { return answer.at(index) - '0'; }
    // A digit that differs from the answer, whether or not it conflicts with another yet.
    bool IsErrorNum(int index, int num) const { return num > 0 && num != AnswerAt(index); }
    // The cells that hold a wrong digit, ascending.
    std::vector<int> CheckErrorNum(const Sudoku& board) const;
    // The empty cells whose notes lack their answer, ascending. A cell without notes is one of them.
    std::vector<int> CheckLackCandidate(const Sudoku& board) const;
    bool IsSolved(const Sudoku& board) const { return board.IsFull() && CheckErrorNum(board).empty(); }
};

} // namespace mirvel::sudoku
