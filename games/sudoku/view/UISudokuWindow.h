#pragma once

#include "UI/Sudoku/SudokuWindow.h"

namespace mirvel::UI::Sudoku {

// The play screen's component. It reports its buttons' ad placements; SudokuWindow gives them their meaning.
class UISudokuWindow : public UISudokuWindowFields {
protected:
    void ConstructFromXML() override;
};

} // namespace mirvel::UI::Sudoku
