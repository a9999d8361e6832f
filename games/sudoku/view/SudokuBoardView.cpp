/*
 * Fills the board's list and places markers and ripple effects on its cells. Indices run along the
 * rows, and both positions and effect delays are derived from the column and row of an index. The
 * first refresh starts BuildRows; once that is done, later ones render the whole list at once.
 */
#include "games/sudoku/view/SudokuBoardView.h"

#include "UI/Sudoku/AniNumTips.h"
#include "games/sudoku/view/SudokuDefine.h"

namespace mirvel::sudoku {
namespace {

constexpr float AREA_SECONDS_PER_CELL = 0.04f;
constexpr float WIN_SECONDS_PER_CELL = 0.08f;

// With nine cells to a row, index 42 is column 6 of row 4, both counted from 0.
Vec2 ColumnAndRow(int index) {
    return Vec2(index % PLACE, index / PLACE);
}

// A straight-line distance: from cell 0 to cell 40 it is about 5.66, a delay of some 0.45 seconds
// in the win effect.
float CellsBetween(int index, int other) {
    return glm::distance(ColumnAndRow(index), ColumnAndRow(other));
}

} // namespace

SudokuBoardView::SudokuBoardView(List& lstNode, Renderer renderer) : _lstNode(lstNode) {
    lstNode.itemRenderer = {&lstNode, [renderer](int index, Element& item) { renderer(index, *item.As<Cell>()); }};
}

void SudokuBoardView::Refresh() {
    // A call while the build is running does nothing, so there is never a second build beside it.
    if (_build == Build::Due)
        StartRoutine(&_lstNode, BuildRows());
    else if (_build == Build::Done)
        _lstNode.SetNumItems(CELL_COUNT);
}

Routine SudokuBoardView::BuildRows() {
    _build = Build::Running;
    _lstNode.parent()->SetTouchable(false);
    for (int rows = 1; rows <= PLACE; ++rows) {
        co_await NextFrame();
        // The number is a total, not an increment: 9, 18 and so on up to 81.
        _lstNode.SetNumItems(rows * PLACE);
    }
    _build = Build::Done;
    _lstNode.parent()->SetTouchable(true);
}

Vec2 SudokuBoardView::GetNodePos(int index) const {
    return _lstNode.position() + ColumnAndRow(index) * static_cast<float>(SudokuDefine::NODE_PITCH);
}

SudokuBoardView::Marker* SudokuBoardView::AddMarker(int index, std::string_view color) const {
    Marker* marker = _lstNode.parent()->AddChild(Marker::CreateInstance());
    marker->name = fmt::format("{}Marker", color);
    marker->ctrlColor->SetSelectedPage(color);
    marker->SetPosition(GetNodePos(index));
    return marker;
}

void SudokuBoardView::SetCovered(bool covered) const {
    for (int index = 0; index < _lstNode.numItems(); ++index)
        cell(index)->imgStop->SetVisible(covered);
}

void SudokuBoardView::PlayCompleteArea(House house, int origin) const {
    for (const int index : house.cells()) {
        if (Cell* member = cell(index))
            member->tCompletArea->Play(PlayOptions{.delay = CellsBetween(index, origin) * AREA_SECONDS_PER_CELL});
    }
}

void SudokuBoardView::PlayCompleteAll(int origin) const {
    for (int index = 0; index < _lstNode.numItems(); ++index) {
        // An area effect may still be running or waiting on this cell, and would mix with the win
        // effect.
        cell(index)->tCompletArea->Stop();
        cell(index)->tCompleteAll->Play(PlayOptions{.delay = CellsBetween(index, origin) * WIN_SECONDS_PER_CELL});
    }
}

} // namespace mirvel::sudoku
