/*
 * Runs the two ways to unlock, and makes sure that the opener hears back once. Each offer wraps
 * the subclass's `unlock` in an action that runs it and then calls Succeed, so the unlock is
 * stored before the opener is told. The success, close button and back key paths all meet in
 * Answer, where `_answered` lets only the first one through.
 */
#include "lobby/dialogs/UnlockDialog.h"

#include "framework/messaging/Message.h"
#include "framework/text/GameText.h"
#include "platform/ads/ADManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/CharModel.h"
#include "ui/common/Game.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

UnlockDialog::UnlockDialog(GameName gameName, Action onSuccess, Action onFail)
    : _gameName(gameName), _unlockSuccessCallback(std::move(onSuccess)), _unlockFailCallback(std::move(onFail)) {
    modal = true;
}

void UnlockDialog::OnInit() {
    WindowExtend::OnInit();
    Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &UnlockDialog::OnBackMenuClick});
}

void UnlockDialog::OfferForCoins(int price, const std::string& question, Action unlock) {
    // Having exactly the price is enough: with 100 gold a price of 100 goes on to the question,
    // and 101 gives the toast.
    if (CharModel::inst().gold() < price)
        return ADManager::ShowToast(GameText::COMMON_14());
    const Action pay{this, [this, price, unlock] {
                         CharModel::inst().UseGold(price);
                         GameAnalytics::inst().SendUseGoldEvent(UseGoldType::UGT_UNLOCK_STAGE, price);
                         unlock();
                         Succeed();
                     }};
    Game::ShowAskWindow(question, pay, Action());
}

void UnlockDialog::OfferForVideo(Action unlock) {
    const Action reward{this, [this, unlock] {
                            // The dialog may be answered while the video is pending; a reward that
                            // comes later then unlocks nothing.
                            if (_answered)
                                return;
                            unlock();
                            Succeed();
                        }};
    ADManager::ShowVideo(reward, "Get_Coin");
}

void UnlockDialog::Answer(const Action& callback) {
    if (std::exchange(_answered, true))
        return;
    contentPane()->SetTouchable(false);
    CloseHandle();
    callback();
}

// The back key gives no answer, unless the dialog is all there is: then the opener has to provide a screen.
void UnlockDialog::OnBackMenuClick() {
    if (isTopWindow())
        Answer(UIRoot::inst().windows().size() == 1 ? _unlockFailCallback : Action());
}

} // namespace mirvel
