/*
 * Starts a Facebook or Google login from two buttons and learns the outcome through events of
 * ThirdSDK. The click handlers themselves close nothing: OnLoginUpdate does so once the player is
 * logged in, while a Google failure shows a message and leaves this window open.
 */
#include "ui/common/settings/SignInWindow.h"

#include "UI/Common/SignInFrame.h"
#include "framework/text/GameText.h"
#include "platform/services/ThirdConfig.h"
#include "platform/services/ThirdSDK.h"
#include "ui/common/Game.h"

namespace mirvel {
namespace {

// A click while already logged in does nothing.
void SignInWithFacebook() {
    if (!ThirdSDK::inst().HasLoggedin())
        ThirdSDK::inst().LoginWithFacebook();
}

void SignInWithGoogle() {
    if (!ThirdSDK::inst().HasLoggedin())
        ThirdSDK::inst().LoginWithGoogle(ThirdConfig::WEB_CLIENT_ID.value());
}

} // namespace

void SignInWindow::OnInit() {
    WindowExtend::OnInit();
    auto* panel = content<UI::Common::UISignInFrame>();
    panel->btnSignInFacebook->onClick.Add(&SignInWithFacebook);
    panel->btnSignInGoogle->onClick.Add(&SignInWithGoogle);
    ThirdSDK& services = ThirdSDK::inst();
    services.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE, {this, &SignInWindow::OnLoginUpdate});
    services.AddListener(THIRD_EVENT_TYPE::TET_GOOGLE_LOGIN_FAILURE, {this, &SignInWindow::OnGoogleLoginFailure});
}

// An update alone does not mean success, so the login state decides whether to close.
void SignInWindow::OnLoginUpdate() {
    if (ThirdSDK::inst().HasLoggedin())
        Close();
}

void SignInWindow::OnGoogleLoginFailure() {
    Game::ShowConfirmWindow(GameText::COMMON_4());
}

} // namespace mirvel
