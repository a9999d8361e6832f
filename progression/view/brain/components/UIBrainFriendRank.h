#pragma once

#include "UI/Brain/BrainFriendRank.h"
#include "progression/view/brain/BrainController.h"

namespace mirvel::UI::Brain {

// The friends panel of the brain page: an offer to sign in, or the player's own row and an invitation.
class UIBrainFriendRank : public UIBrainFriendRankFields {
public:
    enum class FrameState { Login, InviteFriend, FriendRank };

    void Init(BrainController& controller);

private:
    void RefreshState();
};

} // namespace mirvel::UI::Brain
