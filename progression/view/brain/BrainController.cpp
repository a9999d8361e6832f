/*
 * Turns the brain page's button clicks into calls on analytics, the window manager and the
 * third-party SDK, keeping no state of its own.
 */
#include "progression/view/brain/BrainController.h"

#include "framework/windows/WindowManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/services/ThirdConfig.h"
#include "platform/services/ThirdSDK.h"

namespace mirvel {

void BrainController::OpenHandle() {
    GameAnalytics::inst().CollectUIEvent("open_brain");
}

void BrainController::ClickTipHandle() {
    WindowManager::Open(WindowId::BRAIN_TIP);
}

void BrainController::ClickFacebookLoginHandle() {
    // Asked at the moment of the click, so a player already signed in starts no second login.
    if (!ThirdSDK::inst().HasLoggedin())
        ThirdSDK::inst().LoginWithFacebook();
}

void BrainController::ClickFacebookInviteHandle() {
    ThirdSDK::inst().Invite(std::string(ThirdConfig::INVITE_TITLE));
}

} // namespace mirvel
