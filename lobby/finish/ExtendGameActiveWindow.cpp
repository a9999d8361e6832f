/*
 * Presents the offered game and sends the player either into it or on with the game just won.
 * Accepting closes all windows and joins the first stage of the offered game that has not been
 * passed. Declining, by button or by closing, leaves the next step to WonStage. Both answers are
 * reported to analytics under names that depend on `_isExtend`.
 */
#include "lobby/finish/ExtendGameActiveWindow.h"

#include "UI/Lobby/BtnPlayNextTime.h"
#include "UI/Lobby/BtnPlayRightNow.h"
#include "UI/Lobby/ExtendGameActiveFrame.h"
#include "UI/Lobby/GameImg.h"
#include "engine/core/Format.h"
#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/flow/WonStage.h"
#include "platform/analytics/GameAnalytics.h"

namespace mirvel {

ExtendGameActiveWindow::ExtendGameActiveWindow(GameName extendGameName, bool isExtend)
    : _extendGameName(extendGameName), _isExtend(isExtend) {
    modal = true;
}

void ExtendGameActiveWindow::OnInit() {
    WindowExtend::OnInit();
    auto* uiPanel = content<UI::Lobby::UIExtendGameActiveFrame>();
    uiPanel->imgGame->ctrlGame->SetSelectedIndex(ToInt(_extendGameName));
    // The flag serves as the page number: 0 for another game, 1 for an extension.
    uiPanel->ctrlIsExtend->SetSelectedIndex(_isExtend);
    // An extension is announced with a general text instead of its own name.
    const std::string offer = _isExtend ? GameText::COMMON_13() : LobbyUtils::GetGameName(_extendGameName);
    uiPanel->txtGameName->SetText(Format(GameText::COMMON_12(), offer));
    uiPanel->btnPlayRightNow->onClick.Add({this, &ExtendGameActiveWindow::OnPlayRightNowClick});
    uiPanel->btnPlayNextTime->onClick.Add({this, &ExtendGameActiveWindow::TryEnterNextLevel});
}

void ExtendGameActiveWindow::OnPlayRightNowClick() {
    WindowManager::CloseAllWindow();
    const auto [mode, stage] = LobbyUtils::GetFirstNotPassLevel(_extendGameName);
    LobbyUtils::JoinGame(stage, mode, _extendGameName);
    GameAnalytics::inst().CollectUIEvent(_isExtend ? "newExpansion" : "newGame");
}

// Also the close button's handler, so closing the dialog still moves the player on instead of
// leaving the win unanswered.
void ExtendGameActiveWindow::TryEnterNextLevel() {
    WonStage::Selected().StayWithGame();
    GameAnalytics::inst().CollectUIEvent(_isExtend ? "oldBase" : "oldGame");
}

} // namespace mirvel
