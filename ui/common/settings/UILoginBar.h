#pragma once

#include "UI/Common/LoginBar.h"

namespace mirvel::UI::Common {

// The account row of the settings. It pays the reward for the player's first sign-in.
class UILoginBar : public UILoginBarFields {
public:
    // The pages of ctrlState.
    static constexpr int STATE_LOGIN = 0;
    static constexpr int STATE_LOGIN_NOREWARD = 1;
    static constexpr int STATE_LOGOUT = 2;

    static constexpr int REWARD_COIN = 100;

protected:
    void ConstructFromResource() override;

private:
    void UpdateState();
    void OnLoginClick();
    void OnLoginUpdate();
};

} // namespace mirvel::UI::Common
