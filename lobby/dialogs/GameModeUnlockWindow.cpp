/*
 * Shows the mode's name and coin price, and picks a layout from how many of its stages are already
 * unlocked. The coin button goes through OfferForCoins and the free button through OfferForVideo;
 * both store a new unlock count before the base class reports success. LobbyModel holds the count
 * and the LevelInfo, which is looked up again at each use.
 */
#include "lobby/dialogs/GameModeUnlockWindow.h"

#include "UI/Lobby/GameModeUnlockFrame.h"
#include "UI/Lobby/UnlockBtn.h"
#include "engine/core/Format.h"
#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"
#include "progression/model/mission/MissionManager.h"

namespace mirvel {

GameModeUnlockWindow::GameModeUnlockWindow(GameName gameName, GameMode gameMode, Action onSuccess, Action onFail)
    : UnlockDialog(gameName, std::move(onSuccess), std::move(onFail)), _gameMode(gameMode) {}

void GameModeUnlockWindow::OnInit() {
    UnlockDialog::OnInit();
    _frmUnlock = content<UI::Lobby::UIGameModeUnlockFrame>();
    _frmUnlock->txtMode->SetText(LobbyUtils::GetModeName(_gameMode, _gameName));
    _frmUnlock->btnCoinUnlock->txtCoinCount->SetText(std::to_string(info().unlockCoin));
    _frmUnlock->ctrlFrameState->SetSelectedIndex(ToInt(ChooseLayout()));
    _frmUnlock->t0->Play();

    _frmUnlock->btnCoinUnlock->onClick.Add({this, &GameModeUnlockWindow::OnCoinUnlockClick});
    _frmUnlock->btnFreeUnlock->onClick.Add({this, &GameModeUnlockWindow::OnFreeUnlockClick});
}

// The closing animation comes first and Close() waits for its end, so the opener's callback does
// not wait for the window to be gone.
void GameModeUnlockWindow::CloseHandle() {
    _frmUnlock->t0->Stop();
    _frmUnlock->t1->Play({this, [this] { Close(); }});
}

const LevelInfo& GameModeUnlockWindow::info() const {
    return LobbyModel::inst().GetLevelInfo(_gameMode, _gameName);
}

// A count of 0 gets the video offer. Once some stages are open, the player may go straight in if
// the mode list is open; otherwise only coins are offered.
UnlockDialog::FrameState GameModeUnlockWindow::ChooseLayout() const {
    if (LobbyModel::inst().GetUnlockCount(_gameName, _gameMode) == 0)
        return FrameState::ShowFreeUnlock;
    return WindowManager::IsOpened(WindowId::LB_GAME_MODE) ? FrameState::ShowTry : FrameState::OnlyCoinUnlock;
}

void GameModeUnlockWindow::OnCoinUnlockClick() {
    const int price = info().unlockCoin;
    OfferForCoins(price, Format(GameText::COMMON_7(), price), {this, &GameModeUnlockWindow::UnlockAllStages});
}

void GameModeUnlockWindow::OnFreeUnlockClick() {
    // The layout on screen decides what this button does: in ShowTry the free stages are already
    // open, so it succeeds without a video.
    if (_frmUnlock->ctrlFrameState->selectedIndex() == ToInt(FrameState::ShowTry))
        Succeed();
    else
        OfferForVideo({this, &GameModeUnlockWindow::UnlockFreeStages});
}

// Runs before Succeed(), so the waiting game and mode are set by the time the success callback is
// called.
void GameModeUnlockWindow::UnlockAllStages() const {
    LobbyModel& lobby = LobbyModel::inst();
    lobby.SaveUnlockCount(_gameName, _gameMode, info().stageNum);
    MissionManager::inst().AddCheckCount(MissionCheckType::UNLOCK_MODE, 1, _gameName);
    lobby.waitingToPlayUnlockGame = _gameName;
    lobby.waitingToPlayUnlockMode = _gameMode;
}

void GameModeUnlockWindow::UnlockFreeStages() const {
    LobbyModel::inst().SaveUnlockCount(_gameName, _gameMode, info().freeUnlock);
}

} // namespace mirvel
