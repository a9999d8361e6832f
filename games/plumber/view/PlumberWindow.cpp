/*
 * Runs the play screen around the board. On start it fills the play frame from the model, hooks up
 * the bottom bar and listens for turned pipes and for the win. A tip goes through PlumberTool and
 * then locks the tip button for a moment. A win blocks the whole window first and spins the pipes
 * a little later.
 */
#include "games/plumber/view/PlumberWindow.h"

#include "UI/Plumber/PlumberWindow.h"
#include "framework/time/TimeManager.h"
#include "games/plumber/model/PlumberTool.h"
#include "lobby/flow/GamePlayMonitor.h"

namespace mirvel::plumber {
namespace {

using UI::Plumber::UIPlumberPlayFrame;
using UI::Plumber::UIPlumberWindow;

// Longer than the longest turn, so that one hint has been seen before the next is paid for.
constexpr float TIP_LOCK_SECONDS = 0.4f;
constexpr float WIN_SPIN_DELAY_SECONDS = 0.75f;

} // namespace

void PlumberWindow::OnInit() {
    PlayWindow::OnInit();
    _plumberWindow = content<UIPlumberWindow>();
    _plumberWindow->playFrame->InitInfo();
    WireBottomBar(*_plumberWindow->bottomAreaFrame);
    Message::AddListener(MsgType::ROTATE_ONE_CIRCLE, {this, &PlumberWindow::AddRouletteTryCount});
    PlumberModel::inst().AddListener(PlumberEvent::ACCESS_ALL_ANSWER, {this, &PlumberWindow::OnAccessAllAnswer});
    RefreshColorTip();
    GamePlayMonitor::GameStart();
}

void PlumberWindow::RefreshColorTip() {
    _plumberWindow->groupColorTip->SetVisible(PlumberModel::inst().HasBlendColor());
}

void PlumberWindow::OnClickReset() {
    PlumberTool::inst().ResetPipeRotation();
    // ResetGuide moves the guide's hand, which exists only while guideMode is set.
    if (PlumberModel::inst().guideMode)
        _plumberWindow->playFrame->ResetGuide();
    BookReset();
}

bool PlumberWindow::OnClickTip() {
    // A refused tip returns before the lock, so the button stays touchable.
    if (!PlumberTool::inst().TrySetAnswer())
        return false;
    _plumberWindow->bottomAreaFrame->comAdTips->SetTouchable(false);
    TimeManager::Add(TIP_LOCK_SECONDS, {this, &PlumberWindow::UseTipBuffer});
    return true;
}

void PlumberWindow::UseTipBuffer() {
    _plumberWindow->bottomAreaFrame->comAdTips->SetTouchable(true);
}

void PlumberWindow::OnAccessAllAnswer() {
    // When BookWin refuses, the window stays touchable and no spin is scheduled.
    if (!BookWin())
        return;
    SetTouchable(false);
    TimeManager::Add(WIN_SPIN_DELAY_SECONDS, {_plumberWindow->playFrame, &UIPlumberPlayFrame::SpinAllPipes});
}

} // namespace mirvel::plumber
