// The board and its controls: what a tap changes, and how the result is shown.
#include "UI/Sudoku/InputNum.h"
#include "framework/text/GameText.h"
#include "games/sudoku/view/SudokuAssets.h"
#include "games/sudoku/view/SudokuWindow.h"
#include "games/sudoku/view/UISudokuWindow.h"
#include "ui/common/Game.h"

namespace mirvel::sudoku {
namespace {

using UI::Sudoku::UIInputNum;

constexpr float UNUSABLE_ALPHA = 0.45f;

// A key that cannot be used loses its face and leaves a faint symbol in the hollow beneath it.
void SetUsable(Component& key, bool usable) {
    key.SetEnabled(usable);
    key.SetAlpha(usable ? 1 : UNUSABLE_ALPHA);
    key.GetChild("face")->SetVisible(usable);
}

// The relation is a set of bits, and the same number outranks the rest: a cell that shares both
// the row and the digit shows "num".
std::string_view RelationPage(int relation) {
    if (relation == 0)
        return "none";
    return (relation & RelationBit(NodeRelation::SAME_NUM)) != 0 ? "num" : "layout";
}

} // namespace

// The list holds the selection and no field copies it, so the two can't drift apart. NO_CELL means
// that nothing is selected.
int SudokuWindow::selectedIndex() const {
    return _uiPanel->frmPlay->lstNode->selectedIndex();
}

void SudokuWindow::Select(int index) {
    _uiPanel->frmPlay->lstNode->SetSelectedIndex(index);
    RefreshView();
}

void SudokuWindow::OnNodeClick() {
    SudokuAssets::PlayStored("click_node");
    RefreshView();
}

void SudokuWindow::OnInputClick(UIEvent& event) {
    if (selectedIndex() == NO_CELL)
        return;
    // Keys count from 0 and digits from 1, so key 4 enters 5.
    const int digit = event.index + 1;
    event.target->As<UIInputNum>()->tDown->Play();
    if (_uiPanel->btnNote->selected())
        ToggleCandidate(selectedIndex(), digit);
    else
        FillNum(selectedIndex(), digit);
}

void SudokuWindow::FillNum(int index, int inputNum) {
    // A refused digit leaves no sound, no undo entry and no save.
    if (!_sudoku.FillNum(index, inputNum))
        return;
    // A digit that breaks a rule still stays on the board and is saved; only its sound and its
    // look differ.
    const bool legal = _sudoku.CanFill(index, inputNum);
    SudokuAssets::Play(legal ? "input_num" : "input_error");
    if (SudokuBoardView::Cell* cell = _board->cell(index))
        cell->tStart->Play();
    // Passing `legal` keeps the area sound from following the error sound.
    CheckIndexArea(index, legal);
    SaveQueue();
    // Has to come after SaveQueue: a win removes the record, and a save after that would bring it
    // back.
    CheckComplete();
}

void SudokuWindow::ToggleCandidate(int index, int candidate) {
    // Taking a note away is silent, and a note that the board refuses changes nothing, so neither
    // the queue nor the record is touched.
    if (_sudoku.HasCandidate(index, candidate)) {
        _sudoku.RemoveCandidate(index, candidate);
        SaveQueue();
    } else if (_sudoku.FillCandidate(index, candidate)) {
        SudokuAssets::PlayStored("input_candidate");
        SaveQueue();
    }
}

void SudokuWindow::OnClearClick() {
    if (selectedIndex() == NO_CELL || !_sudoku.ClearNode(selectedIndex()))
        return;
    SudokuAssets::Play("clear_tip");
    SaveQueue();
}

void SudokuWindow::OnUndoClick() {
    if (!_editQueue.Undo())
        return;
    // Doesn't go through SaveQueue, which would push the restored board as a new entry.
    _sudoku = _editQueue.current();
    RefreshView();
}

void SudokuWindow::OnRedoClick() {
    if (!_editQueue.Redo())
        return;
    _sudoku = _editQueue.current();
    RefreshView();
}

void SudokuWindow::OnMarkClick() {
    const auto fillAll = [this] {
        _sudoku.AutoCandidate();
        // When no note was added, the board equals the latest entry, and a push would make an undo
        // step that does nothing.
        if (!_sudoku.IsEqual(_editQueue.current()))
            SaveQueue();
    };
    Game::ShowAskWindow(GameText::SUDOKU_3(), {this, fillAll});
}

void SudokuWindow::SaveQueue(bool checkGuide) {
    _editQueue.Push(_sudoku);
    // The lesson judges the board before the refresh, because RenderNode asks it which cells are
    // open.
    if (checkGuide && _proxyGuide)
        _proxyGuide->Guide(_sudoku);
    SavePlayRecord();
    RefreshView();
}

void SudokuWindow::CheckIndexArea(int index, bool playSound) {
    bool anyComplete = false;
    for (const HouseKind kind : HOUSE_KINDS) {
        if (const House house = House::Of(kind, index); SudokuTool::IsFullHouse(_sudoku, house.cells())) {
            _board->PlayCompleteArea(house, index);
            // One digit can finish several houses at once: each gets its animation, but the sound
            // plays once, after the loop.
            anyComplete = true;
        }
    }
    if (anyComplete && playSound)
        SudokuAssets::Play("area_complete");
}

void SudokuWindow::RefreshView() {
    _board->Refresh();
    RefreshCtrlView();
}

void SudokuWindow::RefreshCtrlView() {
    const int index = selectedIndex();
    // Setting the count again makes the list call RenderInputNum for every key, which updates
    // remaining counts and usable state.
    _uiPanel->lstInputNum->SetNumItems(PLACE);
    SetUsable(*_uiPanel->btnNote, index != NO_CELL && _sudoku.GetNode(index).IsEmpty());
    SetUsable(*_uiPanel->btnClear, index != NO_CELL && _sudoku.CanClear(index));
}

void SudokuWindow::RenderNode(int index, SudokuBoardView::Cell& cell) const {
    cell.ShowNode(_sudoku, index);
    cell.ctrlRelate->SetSelectedPage(RelationPage(_sudoku.GetRelation(index, selectedIndex())));
    // Outside a lesson every cell takes taps.
    cell.SetEnabled(!_proxyGuide || _proxyGuide->IsOpen(index));
}

void SudokuWindow::RenderInputNum(int index, Element& item) const {
    const int digit = index + 1;
    UIInputNum& key = *item.As<UIInputNum>();
    key.txtNum->SetText(std::to_string(digit));
    key.txtRemain->SetText(std::to_string(_sudoku.GetRemainNumCnt(digit)));
    key.ctrlMode->SetSelectedPage(_uiPanel->btnNote->selected() ? "note" : "digit");
    SetUsable(key, CanInput(digit));
}

bool SudokuWindow::CanInput(int digit) const {
    if (selectedIndex() == NO_CELL)
        return false;
    const SudokuNode& node = _sudoku.GetNode(selectedIndex());
    if (_uiPanel->btnNote->selected())
        return node.IsEmpty();
    // A given cell takes no digit, and a digit whose legal count has reached PLACE is used up.
    // Going by the legal count keeps the key usable while one of its digits breaks a rule.
    return !node.isRaw && _sudoku.GetLegalNumCnt(digit) < PLACE;
}

} // namespace mirvel::sudoku
