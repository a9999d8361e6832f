/*
 * Switches the friends panel between a sign-in offer and the player's own row, depending on
 * whether ThirdSDK reports a login. RefreshState runs once in Init and again on each login update.
 * Clicks go to the controller given to Init, which must outlive these handlers.
 */
#include "progression/view/brain/components/UIBrainFriendRank.h"

#include "framework/text/GameText.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/brain/BrainModel.h"

namespace mirvel::UI::Brain {

void UIBrainFriendRank::Init(BrainController& controller) {
    RefreshState();
    btnLoginInFacebook->onClick.Add({&controller, &BrainController::ClickFacebookLoginHandle});
    btnInviteFriend->onClick.Add({&controller, &BrainController::ClickFacebookInviteHandle});
    lstFriend->onClickItem.Add(
        {&controller, [&controller](UIEvent& event) { controller.ClickFriendListItemHandle(event.index); }});
    ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE, {this, &UIBrainFriendRank::RefreshState});
    controller.FacebookFriendInit();
}

void UIBrainFriendRank::RefreshState() {
    const ThirdSDK& sdk = ThirdSDK::inst();
    // The enum value is the page index, so the order of FrameState must match the pages of
    // ctrlState.
    ctrlState->SetSelectedIndex(ToInt(sdk.HasLoggedin() ? FrameState::InviteFriend : FrameState::Login));
    if (!sdk.HasLoggedin())
        return;
    frmSelfRank->txtRank->SetText("1");
    frmSelfRank->txtName->SetText(GameText::_(sdk.GetDisplayName()));
    frmSelfRank->txtBrain->SetText(std::to_string(BrainModel::inst().totalBrainValue()));
}

} // namespace mirvel::UI::Brain
