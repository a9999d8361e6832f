#pragma once

#include "engine/loop/Routine.h"
#include "games/sudoku/view/UISudokuNode.h"
#include "ui/toolkit/controls/List.h"

namespace mirvel::UI::Sudoku {
class UIAniNumTips;
}

namespace mirvel::sudoku {

// The 81 cells of a board list, and the markers and effects on them. It belongs to the window that shows the list.
// Cells are costly to make, so the first refresh makes one row a frame; meanwhile the list's parent takes no touches.
class SudokuBoardView {
public:
    using Cell = UI::Sudoku::UISudokuNode;
    using Marker = UI::Sudoku::UIAniNumTips;
    using Renderer = Callback<void(int index, Cell&)>;

    SudokuBoardView(List& lstNode, Renderer renderer);

    void Refresh();
    // Null while the cell is still to be made.
    Cell* cell(int index) const { return _lstNode.GetChildAt<Cell>(index); }
    // The cell's top-left corner in the list's parent.
    Vec2 GetNodePos(int index) const;

    // The list's parent owns the marker. The colour is "red" or "blue".
    Marker* AddMarker(int index, std::string_view color) const;
    void SetCovered(bool covered) const;

    // Both spread like a ripple from the cell `origin`.
    void PlayCompleteArea(House house, int origin) const;
    void PlayCompleteAll(int origin) const;

private:
    enum class Build { Due, Running, Done };

    Routine BuildRows();

    List& _lstNode;
    Build _build = Build::Due;
};

} // namespace mirvel::sudoku
