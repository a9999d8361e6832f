#pragma once

#include "UI/Mission/OnceRewardBtn.h"
#include "platform/ads/ADManager.h"

namespace mirvel::UI::Mission {

// A mission row's button: claim, or watch a video.
class UIOnceRewardBtn : public UIOnceRewardBtnFields {
public:
    enum Page { WATCH_VIDEO, CLAIM };

protected:
    void ConstructFromXML() override {
        constexpr int AD_ICON_CHILD = 3;
        UIOnceRewardBtnFields::ConstructFromXML();
        GetChildAt(AD_ICON_CHILD)->SetActive(ADManager::channelInfo().showAdIcon);
    }
};

} // namespace mirvel::UI::Mission
