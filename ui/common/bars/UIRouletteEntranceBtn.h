#pragma once

#include "UI/Common/RouletteEntranceBtn.h"

namespace mirvel::UI::Common {

// Offers the video prize wheel, for a while, to a player who is struggling. RouletteModel holds what it goes by.
class UIRouletteEntranceBtn : public UIRouletteEntranceBtnFields {
public:
    // Makes the offer if it is due.
    void CheckActive();

protected:
    void ConstructFromResource() override;

private:
    void OnFirstOnStage();
    void Offer(float seconds);
    // Also clears the try count.
    void Withdraw();
    void OnSetNotActive();
    void OnClickSelf();

    bool _isActive = false;
};

} // namespace mirvel::UI::Common
