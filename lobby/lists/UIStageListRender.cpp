/*
 * Fills the list with buttons for the open stages of one mode, and offers an unlock while some
 * remain closed. InitInfo stores the mode and RefreshView rebuilds everything from LobbyModel. The
 * unlock windows receive RefreshView as a callback, so newly opened stages can appear in place.
 */
#include "lobby/lists/UIStageListRender.h"

#include "framework/windows/WindowManager.h"
#include "lobby/lists/UIStageRender.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr float BUTTON_STEP_SECONDS = 0.02f;

} // namespace

void UIStageListRender::ConstructFromResource() {
    UIStageListRenderFields::ConstructFromResource();
    lstStage->itemRenderer = {this, &UIStageListRender::OnStageRender};
    btnUnlock->onClick.Add({this, &UIStageListRender::OnUnlockBtnClick});
}

void UIStageListRender::InitInfo(GameMode mode) {
    _mode = mode;
    RefreshView();
}

void UIStageListRender::RefreshView() {
    LobbyModel& lobby = LobbyModel::inst();
    const GameName game = GameSltInfo::name;
    // A game still locked offers the same trial count in whichever mode is shown.
    const int count =
        lobby.IsUnlocked(game) ? lobby.GetUnlockCount(game, _mode) : GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT;
    lstStage->SetNumItems(count);
    ctrlShowUnlock->SetSelectedIndex(count < lobby.GetLevelInfo(_mode, game).stageNum);
    // The number of passed stages doubles as the index of the next: after 7 passes, index 7 is
    // stage 8. When all open stages are passed there is no such item, and the list isn't scrolled.
    if (const int next = lobby.GetPassStageNum(game, _mode); next < count)
        lstStage->ScrollToView(next);
}

void UIStageListRender::OnStageRender(int index, Element& item) {
    auto& button = dynamic_cast<UIStageRender&>(item);
    button.InitStage(_mode, index + 1);
    button.SetVisible(false);
    // Starts are staggered by index: index 10 waits 0.2 seconds.
    button.t3->Play(PlayOptions{.delay = index * BUTTON_STEP_SECONDS});
}

void UIStageListRender::OnUnlockBtnClick() {
    const Action refresh{this, &UIStageListRender::RefreshView};
    if (LobbyModel::inst().IsUnlocked(GameSltInfo::name))
        WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, GameSltInfo::name, _mode, refresh, Action());
    else
        WindowManager::Open(WindowId::GAME_UNLOCK, GameSltInfo::name, refresh, Action());
}

} // namespace mirvel::UI::Lobby
