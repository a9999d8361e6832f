// Decides what help the hint button gives. It changes nothing: the window asks, charges and applies.
//
// The order matters. A technique is only right on a board without wrong digits whose notes all include
// the truth, so mistakes and missing notes are dealt with before the solver may read the notes.
#pragma once

#include "games/sudoku/model/SudokuStage.h"
#include "games/sudoku/model/solver/ISolution.h"

#include <variant>
#include <vector>

namespace mirvel::sudoku {

namespace hint {

// The board is solved.
struct None {};

// At least one of the two is not empty.
struct RemoveMistakes {
    std::vector<int> wrongNums;
    CandidateTable wrongCandidates;
};

// These cells need Sudoku::AutoCandidate.
struct FillNotes {
    std::vector<int> cells;
};

struct Step {
    SolutionPtr solution;
};

// No technique applies, so one of these cells gets its answer.
struct RandomAnswer {
    std::vector<int> emptyCells;
};

} // namespace hint

using SudokuHint = std::variant<hint::None, hint::RemoveMistakes, hint::FillNotes, hint::Step, hint::RandomAnswer>;

SudokuHint NextHint(const SudokuStage& stage, const Sudoku& board);

// The notes that a digit in one of their cell's houses rules out, even a wrong digit.
CandidateTable CheckErrorCandidate(const Sudoku& board);

} // namespace mirvel::sudoku
