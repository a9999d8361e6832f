/*
 * Keeps the account row on the page that fits the login state, and pays gold for a first login. A
 * click only signs out or opens the sign-in window; the rest follows when ThirdSDK sends its login
 * update, on which the row is redrawn and the reward considered.
 */
#include "ui/common/settings/UILoginBar.h"

#include "framework/text/GameText.h"
#include "framework/windows/WindowManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/CharModel.h"

namespace mirvel::UI::Common {

void UILoginBar::ConstructFromResource() {
    UILoginBarFields::ConstructFromResource();
    ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE, {this, &UILoginBar::OnLoginUpdate});
    onClick.Add({this, &UILoginBar::OnLoginClick});
    UpdateState();
}

void UILoginBar::UpdateState() {
    if (ThirdSDK::inst().HasLoggedin()) {
        ctrlState->SetSelectedIndex(STATE_LOGOUT);
        lblUserName->SetText(GameText::_(ThirdSDK::inst().GetDisplayName()));
    } else {
        ctrlState->SetSelectedIndex(CharModel::inst().isLoginRwded() ? STATE_LOGIN_NOREWARD : STATE_LOGIN);
    }
}

void UILoginBar::OnLoginClick() {
    // The page on show decides, so a click does what the row currently offers.
    if (ctrlState->selectedIndex() == STATE_LOGOUT)
        ThirdSDK::inst().SignOut();
    else
        WindowManager::Open(WindowId::SIGN_IN);
}

void UILoginBar::OnLoginUpdate() {
    UpdateState();
    CharModel& player = CharModel::inst();
    // An update that leaves the player logged out, or one that comes after the reward was
    // recorded, must pay nothing.
    if (!ThirdSDK::inst().HasLoggedin() || player.isLoginRwded())
        return;
    player.AddGold(REWARD_COIN);
    GameAnalytics::inst().SendObtainGoldEvent(ObtainType::OT_THIRD_LOGIN, REWARD_COIN, 1);
    WindowManager::Open(WindowId::COIN_MOVE);
    player.SaveLoginRwded(true, true);
    GameAnalytics::inst().SendLoginEvent();
}

} // namespace mirvel::UI::Common
