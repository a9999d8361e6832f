#pragma once

#include "engine/core/Owner.h"
#include "games/sudoku/model/SudokuStage.h"

namespace mirvel::sudoku {

// Sudoku's entry object, kept by GameManager: it reads the selected stage and opens the window on it.
// When the stage is refused it opens nothing, and GameManager takes the player back to the lobby.
class SudokuInit : public Owner {
public:
    void Start();

private:
    void OnLoadUIComplete();
    void ShowMainWindow(const SudokuStage& stage);
};

} // namespace mirvel::sudoku
