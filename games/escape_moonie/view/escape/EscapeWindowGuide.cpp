/*
 * Finds a solution for the board and leads the player through it. DoSolver starts the search,
 * OnSolveComplete queues the steps, and CheckNextSolveStep sets up the front one with a ghost at
 * its goal and a looping arrow or finger. Each time a block settles, CheckCurSolveStep either
 * removes the step or aims the arrow anew. While the queue holds steps, only the block of the
 * front step can be dragged.
 */
#include "UI/Escape/EscapeFrame.h"
#include "UI/Escape/EscapeGuideArrow.h"
#include "UI/Escape/EscapePlayFrame.h"
#include "UI/Escape/EscapeRoom.h"
#include "UI/Escape/EscapeSolving.h"
#include "framework/text/GameText.h"
#include "games/escape_moonie/view/escape/EscapeWindow.h"
#include "games/escape_moonie/view/escape/UIEscapeGuider.h"
#include "games/escape_moonie/view/escape/UIEscaper.h"
#include "ui/common/Game.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::escape {
namespace {

using namespace UI::Escape;

// The solver stops when the way is clear; the tutorial also shows the way out.
constexpr int TUTORIAL_EXIT_CELLS = 3;

constexpr float ARROW_REST_SECONDS = 0.2f;
constexpr float ARROW_SECONDS_PER_CELL = 0.5f;
constexpr float ARROW_FADE_SECONDS = 0.5f;

} // namespace

// A gift tip does not come through the button, so it may come at any time.
void EscapeWindow::DoSolver(Action successCallee) {
    // The frame's touch switch doubles as the busy flag, for drags, settling, searches and the
    // escape alike. A refused call drops its action unrun, so no tip is booked.
    const bool isBusy = !_uiPanel->touchable();
    if (isBusy || _model.CanEscape())
        return;
    _successCallee = std::move(successCallee);
    _uiPanel->SetTouchable(false);
    _uiPanel->frmSolving->SetVisible(!_isTutorial);
    UIRoot::inst().StopDrag();
    _solver = std::make_unique<EscapeSolver>(_model.GetMapInfo(), _model.map);
    _solver->TrySolve({this, &EscapeWindow::OnSolveComplete});
}

void EscapeWindow::OnSolveComplete(EscapeSolver& solver) {
    solver.Dispose();
    _uiPanel->frmSolving->SetVisible(false);
    _uiPanel->SetTouchable(true);
    // Taken out of the member first, so it can run once at most. If there is no solution it is
    // dropped without running, and the tip is not booked.
    const Action bookTip = std::exchange(_successCallee, {});
    if (!solver.canEscape())
        return Game::ShowConfirmWindow(GameText::ESCAPE_1());
    bookTip();
    const std::vector<SolveStep> steps = solver.GetSolveStep();
    _lstSolveStep.assign(steps.begin(), steps.end());
    // The direction is fixed, so this step fits only a first stage whose exit is on the right.
    if (_isTutorial)
        _lstSolveStep.push_back({_model.escaperIndex, TUTORIAL_EXIT_CELLS, EscapeDirection::Right});
    CheckNextSolveStep();
}

// Freeing the blocks and removing the old ghost come before the check for an empty queue, so that
// the end of the last step also gives the whole board back to the player.
void EscapeWindow::CheckNextSolveStep() {
    ResetDragable();
    RemoveGhost();
    if (_lstSolveStep.empty())
        return;
    SetSingleDragable(_lstSolveStep.front().escaperIndex);
    _curEscapeGuider = _uiPlay->room->AddChild(UIEscapeGuider::CreateInstance(), 0);
    _curEscapeGuider->name = "ghost";
    _curEscapeGuider->Init(_lstSolveStep.front());
    RefreshGuider();
    // Needed after a search, where no settling block follows to refresh the buttons.
    RefreshButtons();
}

void EscapeWindow::CheckCurSolveStep() {
    if (_lstSolveStep.empty())
        return;
    // A step is done only when the block stands exactly on its ghost. Stopping short or going too
    // far keeps the step and draws a new arrow from the present cells.
    if (_model.GetFirstBlockIndex(_lstSolveStep.front().escaperIndex) != _curEscapeGuider->GetFirstBlockIndex())
        return RefreshGuider();
    _lstSolveStep.pop_front();
    CheckNextSolveStep();
}

void EscapeWindow::SetSingleDragable(int index) {
    for (const auto& [id, block] : _dicEscaper)
        block->draggable = id == index;
}

void EscapeWindow::ResetDragable() {
    for (const auto& [id, block] : _dicEscaper)
        block->draggable = true;
}

// From the block's rear cell to the ghost: the finger goes to its front cell, the arrow stops one short.
// A block that has overshot is led back.
void EscapeWindow::RefreshGuider() {
    HideGuider();
    const SolveStep& step = _lstSolveStep.front();
    const std::vector<int>& cells = _model.GetEscaper(step.escaperIndex).curBlockIdxs;
    const std::vector<int>& targets = _curEscapeGuider->GetBlockIndexs();
    // Block on cells 0 and 1, ghost on 2 and 3: the arrow runs from 0 to 2, the finger from 0 to
    // 3. If the block has gone on to 3 and 4, the arrow turns and runs from 4 to 3. Equal first
    // cells would count as leading back, but CheckCurSolveStep ends the step in that case.
    const bool leadsForward = cells.front() < targets.front();
    const bool overshot = leadsForward != EscapeTool::IsForward(step.direction);
    const size_t shortBy = _isTutorial ? 0 : 1;

    _uiPanel->comArrow->ctrlType->SetSelectedPage(_isTutorial ? "finger" : "arrow");
    _uiPanel->comArrow->ctrlDirection->SetSelectedIndex(
        ToInt(overshot ? EscapeTool::GetMutexDirection(step.direction) : step.direction));
    if (leadsForward)
        PlayArrow(cells.front(), targets[targets.size() - 1 - shortBy]);
    else
        PlayArrow(cells.back(), targets[shortBy]);
}

void EscapeWindow::PlayArrow(int fromCell, int toCell) {
    Element* arrow = _uiPanel->comArrow;
    // Both ends are turned into root coordinates once, so a running loop does not follow a board
    // that is moved later.
    const Vec2 from = _uiPlay->room->LocalToRoot(UIEscaper::PositionOf(fromCell));
    const Vec2 to = _uiPlay->room->LocalToRoot(UIEscaper::PositionOf(toCell));
    // A distance of 200 takes one second.
    const float seconds = glm::distance(from, to) / UIEscaper::CELL_SIZE * ARROW_SECONDS_PER_CELL;
    const auto place = [arrow](Vec2 position) { arrow->SetPosition(position); };
    const auto fade = [arrow](float alpha) { arrow->SetAlpha(alpha); };

    arrow->SetVisible(true);
    place(from);
    // Hides the arrow during the first rest. In later rounds the fade at the end has already left
    // it at zero.
    fade(0);
    _guideSequence = Sequence(this, {.loops = ENDLESS});
    _guideSequence.AppendInterval(ARROW_REST_SECONDS)
        .AppendCallback({this, [fade] { fade(1); }})
        .Append(Tween::Value(this, from, to, {.seconds = seconds, .ease = Ease::Linear}, place))
        .Append(Tween::Value(this, 1.0f, 0, {.seconds = ARROW_FADE_SECONDS, .ease = Ease::Linear}, fade));
}

void EscapeWindow::HideGuider() {
    // Stopped before hiding, or the loop would go on moving an arrow that nobody sees.
    _guideSequence.Kill();
    _uiPanel->comArrow->SetVisible(false);
}

void EscapeWindow::RemoveGhost() {
    // The first step of a solution comes here before there is any ghost.
    if (_curEscapeGuider)
        _curEscapeGuider->Dispose();
}

} // namespace mirvel::escape
