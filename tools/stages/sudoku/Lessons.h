// The two teaching stages. The tutorial opens only parts of the board and gives no hints, so each blank
// has to lie in an open part and follow from what the player can see there. A draft may fail its check.
#pragma once

#include "engine/core/Random.h"
#include "games/sudoku/model/SudokuStage.h"

namespace mirvel::sudoku {

// The last digit of a block, a row and a column; then a cell where a block, a row and a column meet.
SudokuStage DraftFirstLesson(Random& random);
Result<> CheckFirstLesson(const SudokuStage& stage);

// Hidden singles in the blocks beside and below the full first block.
SudokuStage DraftSecondLesson(Random& random);
Result<> CheckSecondLesson(const SudokuStage& stage);

} // namespace mirvel::sudoku
