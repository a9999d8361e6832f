/*
 * Shows the picture and name of the game passed to the constructor and wires two buttons. Playing
 * now hands that game to GotoManager, and this class does not call Close() itself on that path.
 * Playing next time only closes the dialog.
 */
#include "lobby/dialogs/GameOpenWindow.h"

#include "UI/Lobby/BtnPlayNextTime.h"
#include "UI/Lobby/BtnPlayRightNow.h"
#include "UI/Lobby/GameImg.h"
#include "UI/Lobby/GameOpenFrame.h"
#include "engine/core/Format.h"
#include "framework/text/GameText.h"
#include "lobby/flow/GotoManager.h"

namespace mirvel {

void GameOpenWindow::OnInit() {
    WindowExtend::OnInit();
    auto* frmGameOpen = content<UI::Lobby::UIGameOpenFrame>();
    frmGameOpen->imgGame->ctrlGame->SetSelectedIndex(ToInt(_gameName));
    frmGameOpen->txtGame->SetText(Format(GameText::COMMON_19(), LobbyUtils::GetGameName(_gameName)));
    frmGameOpen->btnPlayRightNow->onClick.Add({this, &GameOpenWindow::OnPlayRightNowClick});
    frmGameOpen->btnPlayNextTime->onClick.Add({this, [this] { Close(); }});
}

void GameOpenWindow::OnPlayRightNowClick() {
    GotoManager::LeaveHomeForModes(_gameName);
}

} // namespace mirvel
