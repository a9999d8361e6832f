/*
 * Fills the dialog with the picture of the game last played and wires its two buttons. Refusing
 * only closes the dialog. Accepting closes it first and then joins the stage, mode and game that
 * LobbyModel holds as last played.
 */
#include "lobby/dialogs/ContinueGameWindow.h"

#include "UI/Lobby/BtnNah.h"
#include "UI/Lobby/BtnOk.h"
#include "UI/Lobby/ContinueGameFrame.h"
#include "UI/Lobby/GameImg.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"

namespace mirvel {

void ContinueGameWindow::OnInit() {
    WindowExtend::OnInit();
    auto* uiPanel = content<UI::Lobby::UIContinueGameFrame>();
    uiPanel->imgGame->ctrlGame->SetSelectedIndex(ToInt(LobbyModel::inst().GetLastPlayGame()));
    uiPanel->btnNah->onClick.Add({this, &ContinueGameWindow::OnNahClick});
    uiPanel->btnOK->onClick.Add({this, &ContinueGameWindow::OnOKClick});
}

void ContinueGameWindow::OnOKClick() {
    Close();
    const LobbyModel& lobby = LobbyModel::inst();
    LobbyUtils::JoinGame(lobby.GetLastPlayStage(), lobby.GetLastPlayMode(), lobby.GetLastPlayGame());
}

} // namespace mirvel
