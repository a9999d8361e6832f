#pragma once

#include "UI/Common/FinishContentFrame.h"
#include "platform/ads/ADManager.h"

namespace mirvel::UI::Common {

// The finish screen. Its appearance is a native-ad placement.
class UIFinishContentFrame : public UIFinishContentFrameFields {
public:
    static inline int showedTimes = 0;

protected:
    void ConstructFromXML() override {
        UIFinishContentFrameFields::ConstructFromXML();
        ADManager::ShowCustom(ADTag::WinAD);
        ++showedTimes;
    }
};

} // namespace mirvel::UI::Common
