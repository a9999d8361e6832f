#pragma once

#include "engine/core/Owner.h"

namespace mirvel {

// The actions of the brain page's buttons. The page owns it.
class BrainController : public Owner {
public:
    void OpenHandle();
    void ClickTipHandle();
    void ClickFacebookLoginHandle();
    void ClickFacebookInviteHandle();

    // No service lists the player's friends, so there is nobody to load or to select.
    void FacebookFriendInit() {}
    void ClickFriendListItemHandle(int /*index*/) {}
};

} // namespace mirvel
