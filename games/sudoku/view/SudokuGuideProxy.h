#pragma once

#include "engine/core/Owner.h"
#include "games/sudoku/model/board/Sudoku.h"

namespace mirvel::UI::Sudoku {
class UISudokuPlayFrame;
}

namespace mirvel::sudoku {

class SudokuWindow;

// Runs the lessons of the first two stages for the window that owns it. Each step opens some houses and shows a label;
// once they are complete, the next step follows. Only Reset goes back.
//
//   stage 1:  1 block 1  ->  2 row 1  ->  3 column 1  ->  4 block 5 with row 4 and column 4
//   stage 2:  5 blocks 1, 2 and 3  ->  6 also blocks 4 and 7
class SudokuGuideProxy : public Owner {
public:
    static bool IsLessonSelected();

    explicit SudokuGuideProxy(SudokuWindow& window);

    // Back to step 0, in which nothing is open.
    void Reset();
    // Moves on if the board has earned it.
    void Guide(const Sudoku& sudoku);
    bool IsOpen(int index) const;

private:
    int step() const;
    void FadeToStep(int next);
    void ShowStep(int next);

    SudokuWindow& _window;
    UI::Sudoku::UISudokuPlayFrame& _frmPlay;
};

} // namespace mirvel::sudoku
