#pragma once

#include "UI/Common/FinishVideoBtn.h"
#include "engine/core/Format.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/MyGameSetting.h"
#include "platform/channel/ChannelObj.h"

namespace mirvel::UI::Common {

// Offers coins for watching a video. Its video badge shows on channels that want ads marked.
class UIFinishVideoBtn : public UIFinishVideoBtnFields {
protected:
    void ConstructFromXML() override {
        UIFinishVideoBtnFields::ConstructFromXML();
        SetTitle(Format("+{0}", MyGameSetting::LevelWinVideoReward));
        groupBadge->GetChildAt(0)->SetActive(ADManager::channelInfo().showAdIcon);
    }
};

} // namespace mirvel::UI::Common
