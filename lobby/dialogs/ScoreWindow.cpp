/*
 * Shows the rating question at once or after a delay, and turns each button into one IS_SCORED
 * message. Agreeing opens the store page and records the rating in Prefs and IAPCenter; refusing
 * records nothing, so only the message tells of it. The close button counts as a refusal.
 */
#include "lobby/dialogs/ScoreWindow.h"

#include "UI/Common/BtnAgree.h"
#include "UI/Common/BtnDisagree.h"
#include "UI/Common/ScoreFrame.h"
#include "UI/Common/ScoreWindow.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/time/TimeManager.h"
#include "platform/services/AppTool.h"
#include "progression/model/store/IAPCenter.h"

namespace mirvel {
namespace {

constexpr float SHOW_DELAY_SECONDS = 1;
constexpr float BACKDROP_ALPHA = 0.4f;

} // namespace

void ScoreWindow::OnInit() {
    WindowExtend::OnInit();
    _uiPanel = content<UI::Common::UIScoreWindow>();
    // Until the timer fires, the window is open but its frame is hidden and its backdrop fully
    // transparent. ShowWindow undoes both.
    if (_bDelayShow) {
        _uiPanel->scoreFrame->SetVisible(false);
        _uiPanel->modalBG->SetAlpha(0);
        TimeManager::Add(SHOW_DELAY_SECONDS, {this, &ScoreWindow::ShowWindow});
    } else {
        ShowWindow();
    }
    _uiPanel->scoreFrame->btnAgree->onClick.Add({this, &ScoreWindow::OnAgreeClick});
    _uiPanel->scoreFrame->btnDisagree->onClick.Add({this, &ScoreWindow::OnDisAgreeClick});
}

// The refusal is sent only when the closing animation has ended.
void ScoreWindow::OnCloseBtnClick() {
    _uiPanel->scoreFrame->t1->Play({this, &ScoreWindow::OnDisAgreeClick});
}

void ScoreWindow::ShowWindow() {
    bringToFrontOnClick = true;
    _uiPanel->modalBG->SetAlpha(BACKDROP_ALPHA);
    _uiPanel->scoreFrame->SetVisible(true);
    _uiPanel->scoreFrame->t0->Play();
}

void ScoreWindow::OnAgreeClick() {
    AppTool::OpenScorePage();
    // Both flags are set before the message goes out, so a listener that reads them finds the new
    // value.
    Prefs::SetInt(PrefsDef::IS_SCORED, 1);
    IAPCenter::inst().isScored = true;
    Message::Send(MsgType::IS_SCORED, true);
    Close();
}

void ScoreWindow::OnDisAgreeClick() {
    Close();
    Message::Send(MsgType::IS_SCORED, false);
}

} // namespace mirvel
