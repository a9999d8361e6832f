/*
 * Shows the board of the sliding-block game and turns drags into moves, resets and the escape. One
 * block view is made for each block of the model and kept by its index. A drag switches the
 * frame's touches off; when the block has settled, OnTweenComplete brings the model's map up to
 * date, widens or narrows the drag bounds, switches touches on again and lets the guide go on. The
 * escaping block leaves this path: once the way is clear, the first movement towards the door ends
 * the stage.
 */
#include "games/escape_moonie/view/escape/EscapeWindow.h"

#include "UI/Escape/EscapeButtons.h"
#include "UI/Escape/EscapeDoor.h"
#include "UI/Escape/EscapeFrame.h"
#include "UI/Escape/EscapePlayFrame.h"
#include "UI/Escape/EscapeRoom.h"
#include "framework/sound/SoundTool.h"
#include "games/escape_moonie/view/escape/UIEscaper.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "platform/store_ads/AdLabor.h"
#include "ui/common/bars/UIAdGameTipsCom.h"
#include "ui/common/effects/UIFinishEffectFrame.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::escape {
namespace {

using namespace UI::Escape;

constexpr float ESCAPE_UNITS_PER_SECOND = 1000;
constexpr float DISABLED_ALPHA = 0.35f; // Greying alone does not show on a white button.

} // namespace

// The solver holds a callback into this window, so it is disposed before the base class. It is
// kept after a search ends, so this may be its second Dispose.
void EscapeWindow::Dispose() {
    if (_solver)
        _solver->Dispose();
    PlayWindow::Dispose();
}

void EscapeWindow::OnInit() {
    PlayWindow::OnInit();
    _uiPanel = content<UIEscapeFrame>();
    _uiPlay = _uiPanel->frmPlay;
}

void EscapeWindow::OnShown() {
    PlayWindow::OnShown();
    GamePlayMonitor::GameStart();
    // Set before InitView and DoSolver, which both read it. The search comes last because its
    // result needs the blocks that InitView makes.
    _isTutorial = _model.level == 1 && _model.stage == 1;
    InitView();
    InitControl();
    RefreshButtons();
    if (_isTutorial)
        DoSolver({});
}

void EscapeWindow::InitView() {
    // Read before the resize, so that the board grows or shrinks around the same middle. A map of
    // 6 by 6 cells becomes 600 by 600 units.
    const Vec2 middle = _uiPlay->box().center();
    _uiPlay->SetSize(Vec2(_model.map.width, _model.map.height) * UIEscaper::CELL_SIZE);
    _uiPlay->SetCenter(middle);
    _uiPlay->lstMap->itemRenderer = {this, &EscapeWindow::OnMapRender};
    _uiPlay->lstMap->SetColumnCount(_model.map.width);
    _uiPlay->lstMap->SetNumItems(_model.map.width * _model.map.height);
    for (const Escaper& escaper : _model.GetEscapers())
        AddEscaper(escaper.index);
    _uiPanel->txtGuide->SetVisible(_isTutorial);
}

// The block joins the room first because UpdateDragBounds asks its parent for coordinates. Init
// comes before the last two calls, which find the model's block by the index it stores.
void EscapeWindow::AddEscaper(int index) {
    UIEscaper* block = _dicEscaper[index] = _uiPlay->room->AddChild(UIEscaper::CreateInstance());
    block->name = fmt::format("block{}", index);
    block->onDragStart.Add({this, &EscapeWindow::OnEscaperDragStart});
    block->onDragMove.Add({this, [this, block] { OnEscaperDragMove(*block); }});
    block->onDragEnd.Add({this, [this, block] { OnEscaperDragEnd(*block); }});
    block->onMoveComplete.Add({this, &EscapeWindow::OnTweenComplete});
    block->draggable = true;
    block->Init(index);
    block->ReFitPosFromIndex();
    block->UpdateDragBounds();
}

void EscapeWindow::CreateEscaperShadow(const UIEscaper& block) {
    UIEscaper* shadow = _uiPlay->room->AddChild(UIEscaper::CreateInstance(), 0);
    shadow->Init(block.escaper().index);
    shadow->MakeGhost();
    shadow->ReFitPosFromIndex();
}

void EscapeWindow::OnMapRender(int index, Element& item) const {
    const EscapeDirection door = index == _model.map.mapOut ? _model.map.ExitSide() : EscapeDirection::None;
    item.As<UIEscapeDoor>()->ctrlDirection->SetSelectedIndex(ToInt(door));
}

void EscapeWindow::InitControl() {
    WireBottomBar(*_uiPanel->frmButtons);
    _uiPanel->frmButtons->comAdTips->calleeDelayInvoke = {this, &EscapeWindow::DoSolver};
}

// While steps of a solution remain, neither a new tip nor a reset is offered: the steps hold only
// for the board from which they were worked out.
void EscapeWindow::RefreshButtons() {
    _uiPanel->frmButtons->comAdTips->SetEnabled(_lstSolveStep.empty() && !_model.CanEscape());
    _uiPanel->frmButtons->btnReset->SetEnabled(_lstSolveStep.empty());
    _uiPanel->frmButtons->btnReset->SetAlpha(_lstSolveStep.empty() ? 1 : DISABLED_ALPHA);
}

void EscapeWindow::OnClickReset() {
    _uiPanel->tReset->Play();
    ResetGame();
    AddRouletteTryCount();
    AdLabor::ShowResetInsert();
}

void EscapeWindow::ResetGame() {
    const bool changed = _model.Reset();
    for (const auto& [index, block] : _dicEscaper) {
        block->UpdateDragBounds();
        block->ReFitPosFromIndex();
    }
    // A reset that changed nothing is not reported to the monitor, though the blocks are put back
    // either way.
    if (changed) {
        GamePlayMonitor::ResetOnce();
        RefreshButtons();
    }
}

void EscapeWindow::OnEscaperDragStart() {
    _uiPanel->SetTouchable(false);
    HideGuider();
}

// The model keeps the old cells until the drag ends, so Travel is measured from where the block
// last settled. Being past them towards the exit by the smallest step that Travel tells apart is
// enough.
void EscapeWindow::OnEscaperDragMove(UIEscaper& block) {
    if (!block.escaper().escape || !_model.CanEscape())
        return;
    const EscapeDirection exit = _model.map.ExitSide();
    if (EscapeTool::IsForward(exit) ? block.Travel() > 0 : block.Travel() < 0) {
        RemoveGhost();
        DoComplete(block, exit);
    }
}

// Fiddling with one block earns tries at the prize wheel.
void EscapeWindow::OnEscaperDragEnd(UIEscaper& block) {
    SoundTool::inst().PlaySoundEffect(_model.moveEnd);
    // If the block lies exactly on its cells, this runs OnTweenComplete before it returns;
    // otherwise that follows after the snap.
    block.ReFitIndexFromPos();
    // Stores this block and compares it with the one before. Dragging blocks 2, 2, 3 counts once;
    // the initial -1 keeps the first drag from counting.
    if (std::exchange(_lastDragEscaperIndex, block.escaper().index) == block.escaper().index)
        AddRouletteTryCount();
}

void EscapeWindow::OnTweenComplete() {
    _model.RefrehMapInfo();
    // One block's move can open or close the way of others, so each gets new bounds.
    for (const auto& [index, block] : _dicEscaper)
        block->UpdateDragBounds();
    _uiPanel->SetTouchable(true);
    CheckCurSolveStep();
    // Comes after the guide's check, which may have removed the last step and so freed the
    // buttons.
    RefreshButtons();
}

void EscapeWindow::DoComplete(UIEscaper& block, EscapeDirection direction) {
    _uiPanel->SetTouchable(false);
    UIRoot::inst().StopDrag();
    const Vec2 length = block.escaper().IsHorizontal() ? Vec2(block.width(), 0) : Vec2(0, block.height());
    // With a 200 wide block and a door cell at x 500, an exit to the right ends at 700; with a
    // door cell at x 0, an exit to the left ends at -200. Both lie wholly off the board.
    const Vec2 outside =
        UIEscaper::PositionOf(_model.map.mapOut) + (EscapeTool::IsForward(direction) ? length : -length);
    block.TweenMove(outside, {.seconds = glm::distance(block.position(), outside) / ESCAPE_UNITS_PER_SECOND});
    SoundTool::inst().PlaySoundEffect("Sound/Escape/escape");
    _uiPlay->frmFinish->tliuguang->Play();
    BookWin();
}

} // namespace mirvel::escape
