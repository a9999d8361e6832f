// Puts a solver step into the player's words, as rich text in which cells and digits stand out.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

#include <string>

namespace mirvel::sudoku {

struct SudokuExplanation {
    std::string observation; // about the board before the step
    std::string conclusion;  // about the board after it
};

// Both texts are empty for the fish, chains and wings, which the marked board explains alone.
SudokuExplanation Explain(const ISolution& solution);

} // namespace mirvel::sudoku
