/*
 * Runs a stage: it builds the board view, passes touches to the rules and shows the result. A
 * touch becomes a grid index, the rules decide whether it changes a path, and the view then
 * redraws from the rules. Input waits until the cells exist. After a finished touch or a tip, the
 * guide is updated before the win is checked.
 */
#include "games/line_connect/view/flow/FlowWindow.h"

#include "UI/Flow/BottomAreaFrame.h"
#include "UI/Flow/FlowFrame.h"
#include "UI/Flow/FlowPlayFrame.h"
#include "framework/sound/SoundTool.h"
#include "games/line_connect/model/flow/FlowDefine.h"
#include "games/line_connect/model/flow/FlowModel.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::line_connect {
namespace {

using UI::Common::UICommonGuideFrame;
using UI::Flow::UIFlowFrame;

constexpr float GUIDE_STEP_SECONDS = 0.15f;

void PlaySound(std::string_view name) {
    SoundTool::inst().PlaySoundEffect(fmt::format("Sound/{}", name));
}

} // namespace

FlowWindow::FlowWindow() : _rules(FlowModel::inst().levelData) {
    _rules.onFailedTry = {this, &FlowWindow::AddRouletteTryCount};
    _rules.onCutOtherLine = [] { PlaySound(FlowDefine::SOUND_CUT_OTHER_LINE); };
}

void FlowWindow::OnInit() {
    PlayWindow::OnInit();
    InitView();
    InitControl();
    GamePlayMonitor::GameStart();
}

void FlowWindow::Dispose() {
    // The cells go back to the pool while the play frame that holds them still exists.
    DisposeView();
    PlayWindow::Dispose();
}

void FlowWindow::InitView() {
    const FlowLevelData& levelData = _rules.board().levelData();
    _frmPlay = content<UIFlowFrame>()->frmPlay;
    _frmPlay->SetTouchable(false);
    // GetLayout is virtual, so it is called here and not in the constructor, where the subclass
    // does not exist yet.
    _view.emplace(*_frmPlay, _rules, GetLayout({levelData.width, levelData.height}));
    _view->CreateAllGrid({this, &FlowWindow::OnAllGridCreated});
}

void FlowWindow::InitControl() {
    _frmPlay->onTouchBegin.Add({this, &FlowWindow::OnPlayFrameTouchBegin});
    _frmPlay->onTouchMove.Add({this, &FlowWindow::OnPlayFrameTouchMove});
    _frmPlay->onTouchEnd.Add({this, &FlowWindow::OnPlayFrameTouchEnd});
    WireBottomBar(*content<UIFlowFrame>()->frmBottom);
}

void FlowWindow::DisposeView() {
    _seqGuide.Kill();
    // There is no view yet if the window is disposed of before OnInit.
    if (_view)
        _view->Dispose();
}

void FlowWindow::OnAllGridCreated() {
    _isBoardReady = true;
    _frmPlay->SetTouchable(true);
    CheckGuide();
}

void FlowWindow::OnPlayFrameTouchBegin(UIEvent& event) {
    const Vec2 touchPos = _frmPlay->RootToLocal(event.position);
    if (!_rules.StartLink(_view->GetSelectGridIndex(touchPos)))
        return;
    // The refresh comes before the effect, because it stops the transition that the effect plays
    // on the tail.
    RefreshBoard();
    _view->ShowTouchBeginEffect(touchPos);
}

void FlowWindow::OnPlayFrameTouchMove(UIEvent& event) {
    // A move may follow a touch that started no link.
    if (_rules.selectColorIndex() == NO_COLOR)
        return;
    const Vec2 touchPos = _frmPlay->RootToLocal(event.position);
    // Lines are redrawn just when the path changed, while the select mark follows each move. The
    // tints wait for the end of the touch.
    if (_rules.OnLink(_view->GetSelectGridIndex(touchPos)))
        _view->RefreshAllLine();
    _view->FollowTouch(touchPos);
}

void FlowWindow::OnPlayFrameTouchEnd() {
    // Read before EndLink, so that the effects below do not depend on what it does to the
    // selection.
    const int color = _rules.selectColorIndex();
    if (color == NO_COLOR)
        return;
    _rules.EndLink();
    RefreshBoard();
    _view->ShowTouchEndEffect(color);
    if (_rules.IsLinkComplete(color)) {
        _view->ShowLinkCompleteEffect(color);
        PlaySound(FlowDefine::SOUND_LINK_COMPLETE);
    }
    CheckGuide();
    CheckComplete();
}

void FlowWindow::OnClickReset() {
    // The button lies outside the play frame's touch lock, so it needs its own check while cells
    // are still being created.
    if (!_isBoardReady)
        return;
    _rules.ResetHandle();
    RefreshBoard();
    CheckGuide();
    _frmPlay->tReset->Play();
    BookReset();
}

bool FlowWindow::OnClickTip() {
    const int color = _isBoardReady ? _rules.TipHandle() : NO_COLOR;
    // False tells the caller that no tip was given.
    if (color == NO_COLOR)
        return false;
    RefreshBoard();
    _view->ShowTipMarks(color);
    CheckGuide();
    CheckComplete();
    return true;
}

void FlowWindow::RefreshBoard() {
    _view->RefreshAllLine();
    _view->RefreshAllLineBg();
}

void FlowWindow::CheckGuide() {
    const FlowLevelData& levelData = _rules.board().levelData();
    if (levelData.mode != FlowDefine::GUIDE_MODE || levelData.level != FlowDefine::GUIDE_LEVEL)
        return;
    // Made once and then reused. The first call comes after the board is finished, so the hand
    // lies over the cells and overlays.
    if (!_frmGuide) {
        _frmGuide = _frmPlay->AddChild(UICommonGuideFrame::CreateInstance());
        _frmGuide->name = "frmGuide";
    }
    // The old demonstration ends before the next one starts, as the colour it shows may be
    // complete by now.
    _seqGuide.Kill();
    const int color = _rules.GetNotLinkCompleteColor();
    _frmGuide->SetVisible(color != NO_COLOR);
    if (color != NO_COLOR)
        PlayGuide(_rules.board().answer(color));
}

void FlowWindow::PlayGuide(const FlowPath& answer) {
    std::vector<Vec2> places;
    for (const int gridIndex : answer)
        places.push_back(_view->GetGridCenter(gridIndex) - UICommonGuideFrame::FINGERTIP);
    _seqGuide = _frmGuide->Demonstrate(places, {.move = {GUIDE_STEP_SECONDS, Ease::Linear}});
}

void FlowWindow::CheckComplete() {
    if (!_rules.CheckComplete())
        return;
    // Locked before the effects, so that no new touch changes a completed board.
    _frmPlay->SetTouchable(false);
    _view->ShowCompleteEffect();
    PlaySound(FlowDefine::SOUND_FINISH);
    BookWin();
}

} // namespace mirvel::line_connect
