#pragma once

#include "UI/Lobby/SevenDayReward.h"

namespace mirvel::UI::Lobby {

// The seven-day reward's design. btnDouble only marks the place where the window lays a MaskButton.
class UISevenDayReward : public UISevenDayRewardFields {
protected:
    void ConstructFromXML() override {
        UISevenDayRewardFields::ConstructFromXML();
        btnDouble->SetActive(false);
    }
};

} // namespace mirvel::UI::Lobby
