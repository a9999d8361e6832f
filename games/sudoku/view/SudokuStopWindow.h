#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel::sudoku {

// Lies over the covered board while the clock is paused. However it closes, it sends SUDOKU_CONTINUE.
class SudokuStopWindow : public WindowExtend {
public:
    SudokuStopWindow() { fitType = FitScreen::FullScreen; }
    void Dispose() override;

protected:
    void OnInit() override;
};

} // namespace mirvel::sudoku
