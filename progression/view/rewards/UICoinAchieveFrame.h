#pragma once

#include "UI/Common/CoinAchieveFrame.h"
#include "platform/ads/ADManager.h"

namespace mirvel::UI::Common {

// The reward dialog's design. Every one that is built asks the host for a native ad.
class UICoinAchieveFrame : public UICoinAchieveFrameFields {
protected:
    void ConstructFromXML() override {
        ADManager::ShowCustom(ADTag::ForcedPauseAD, true);
        UICoinAchieveFrameFields::ConstructFromXML();
    }
};

} // namespace mirvel::UI::Common
