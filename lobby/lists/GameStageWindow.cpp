/*
 * Shows the stages of the selected mode and keeps GameSltInfo::mode and the title in step with the
 * page on display. The page holder reports its page to OnSltChange, which is also how the title
 * gets its first text. The title's back button and the back message both end in CloseSelf, which
 * returns to the mode list.
 */
#include "lobby/lists/GameStageWindow.h"

#include "UI/Lobby/GameImg.h"
#include "UI/Lobby/GameStageFrame.h"
#include "framework/messaging/Message.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/lists/UILobbyTitleCom.h"
#include "lobby/lists/UIStageListHolder.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"

namespace mirvel::UI::Lobby {

GameStageWindow::GameStageWindow() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void GameStageWindow::OnInit() {
    WindowExtend::OnInit();
    _frmGameStage = content<UIGameStageFrame>();
    _frmGameStage->comTitle->calleeBack = {this, &GameStageWindow::CloseSelf};
    Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &GameStageWindow::OnBackMenuClick});

    const GameBrief& curBrief = LobbyModel::inst().GetGameBrief(GameSltInfo::name);
    _frmGameStage->imgGame->ctrlGame->SetSelectedIndex(ToInt(curBrief.name));
    // Calls OnSltChange before it returns, so the frame must already be assigned.
    _frmGameStage->holderStages->InitLevels(static_cast<int>(curBrief.arrInfos.size()),
                                            {this, &GameStageWindow::OnSltChange});
}

void GameStageWindow::OnSltChange(int mode) {
    GameSltInfo::mode = static_cast<GameMode>(mode);
    _frmGameStage->comTitle->InitTitle(LobbyUtils::GetModeName(GameSltInfo::mode, GameSltInfo::name));
}

void GameStageWindow::OnBackMenuClick() {
    if (isTopWindow())
        CloseSelf();
}

void GameStageWindow::CloseSelf() {
    Close();
    // The selection still names the mode just left, so the list is opened for that mode.
    LobbyUtils::OpenGameMode(GameSltInfo::name, GameSltInfo::mode);
    Message::Send(MsgType::LB_PLAY_GAME_FADE_IN);
}

} // namespace mirvel::UI::Lobby
