/*
 * Shows a game's picture, name, unlock level and coin price, in a layout chosen from its unlock
 * state. Coins and video go through the base class's offers, and both end in Unlock, which stores
 * the new state and reports the reason to analytics. The try button skips that and goes straight
 * to Succeed, so it changes no stored state.
 */
#include "lobby/dialogs/GameUnlockWindow.h"

#include "UI/Lobby/GameImg.h"
#include "UI/Lobby/GameUnlockFrame.h"
#include "UI/Lobby/UnlockBtn.h"
#include "engine/core/Format.h"
#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"
#include "platform/analytics/GameAnalytics.h"

namespace mirvel {

GameUnlockWindow::GameUnlockWindow(GameName gameName, Action onSuccess, Action onFail)
    : UnlockDialog(gameName, std::move(onSuccess), std::move(onFail)) {}

void GameUnlockWindow::OnInit() {
    UnlockDialog::OnInit();
    const GameBrief& brief = LobbyModel::inst().GetGameBrief(_gameName);
    auto* frmGameUnlock = content<UI::Lobby::UIGameUnlockFrame>();
    frmGameUnlock->imgGame->ctrlGame->SetSelectedIndex(ToInt(_gameName));
    frmGameUnlock->txtGameName->SetText(LobbyUtils::GetGameName(_gameName));
    frmGameUnlock->txtUnlockLevel->SetText(Format(GameText::COMMON_17(), brief.unlockLevel));
    frmGameUnlock->btnCoinUnlock->txtCoinCount->SetText(std::to_string(brief.unlockCoin));
    frmGameUnlock->ctrlFrameState->SetSelectedIndex(ToInt(ChooseLayout()));

    frmGameUnlock->btnCoinUnlock->onClick.Add({this, &GameUnlockWindow::OnCoinUnlockClick});
    frmGameUnlock->btnFreeUnlock->onClick.Add({this, &GameUnlockWindow::OnFreeUnlockClick});
    frmGameUnlock->btnTry->onClick.Add({this, &GameUnlockWindow::Succeed});
}

// LOCK means that no trial has been started, so the video is offered. In any other state the
// player may try the game, unless the mode list, the stage list or the finish window is open: then
// only coins are offered.
UnlockDialog::FrameState GameUnlockWindow::ChooseLayout() const {
    if (LobbyModel::inst().GetUnlockState(_gameName) == UnlockState::LOCK)
        return FrameState::ShowFreeUnlock;
    constexpr std::array INSIDE_THE_GAME{WindowId::LB_GAME_MODE, WindowId::LB_GAME_STAGE, WindowId::FINISH};
    return std::ranges::any_of(INSIDE_THE_GAME, WindowManager::IsOpened) ? FrameState::OnlyCoinUnlock
                                                                         : FrameState::ShowTry;
}

// Paying stores UNLOCK, while the video stores only CAN_TRY, so a game on trial can still be
// bought here.
void GameUnlockWindow::OnCoinUnlockClick() {
    const int price = LobbyModel::inst().GetGameBrief(_gameName).unlockCoin;
    OfferForCoins(price, Format(GameText::COMMON_18(), price, LobbyUtils::GetGameName(_gameName)),
                  {this, [this] { Unlock(UnlockState::UNLOCK, UnlockType::COIN); }});
}

void GameUnlockWindow::OnFreeUnlockClick() {
    OfferForVideo({this, [this] { Unlock(UnlockState::CAN_TRY, UnlockType::AD_FREE); }});
}

// OfferForCoins and OfferForVideo call this before Succeed(), so the state is saved when the
// opener's callback runs.
void GameUnlockWindow::Unlock(UnlockState state, UnlockType reason) const {
    LobbyModel::inst().SaveUnlockState(_gameName, state);
    GameAnalytics::inst().SendGameUnlock(_gameName, reason);
}

} // namespace mirvel
