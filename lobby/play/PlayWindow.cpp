/*
 * Connects the bottom bar and the back message to overridable handlers and holds the flag that
 * ends play. BookWin sets that flag, and the wired buttons consult it at every click.
 */
#include "lobby/play/PlayWindow.h"

#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/flow/LobbyUtils.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/roulette/RouletteModel.h"
#include "ui/common/bars/UIBottomAreaFrame.h"

namespace mirvel {

PlayWindow::PlayWindow() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void PlayWindow::OnInit() {
    WindowExtend::OnInit();
    Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &PlayWindow::OnBackMenuClick});
}

void PlayWindow::WireBottomBar(UI::Common::UIBottomAreaFrame& bar) {
    // Wraps a handler so that the flag is tested when the button is clicked, not when it is wired.
    const auto untilWon = [this](void (PlayWindow::*handler)()) {
        return [this, handler] {
            if (!_isGameEnd)
                (this->*handler)();
        };
    };
    // After the win this returns false without calling OnClickTip, so no hint is shown or charged.
    bar.comAdTips->calleeInvokeTip = {this, [this] { return !_isGameEnd && OnClickTip(); }};
    bar.btnReset->onClick.Add({this, untilWon(&PlayWindow::OnClickReset)});
    bar.btnUndo->onClick.Add({this, untilWon(&PlayWindow::OnClickUndo)});
    bar.btnHome->onClick.Add({this, &PlayWindow::OnClickHome});
}

void PlayWindow::OnClickHome() {
    WindowManager::CloseAllWindow();
    LobbyUtils::GoToLobby();
    AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT, true);
}

void PlayWindow::OnBackMenuClick() {
    WindowManager::CloseAllWindow();
    LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void PlayWindow::BookReset() {
    GamePlayMonitor::ResetOnce();
    AdLabor::ShowResetInsert();
    AddRouletteTryCount();
}

void PlayWindow::AddRouletteTryCount() {
    RouletteModel::inst().AddTry();
}

bool PlayWindow::BookWin() {
    // The first call finds false and goes on; any later one finds true and books nothing. The flag
    // is already set when CompleteGame runs, so a win reported from within it is refused too.
    if (std::exchange(_isGameEnd, true))
        return false;
    GamePlayMonitor::CompleteGame();
    return true;
}

} // namespace mirvel
