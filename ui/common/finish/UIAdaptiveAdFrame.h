#pragma once

#include "UI/Common/AdaptiveAdFrame.h"
#include "progression/model/DailyDataModel.h"

namespace mirvel::UI::Common {

// Where an ad network would lay its native ad over the finish screen. With none present, the finish window's
// two calls have nothing to do.
class UIAdaptiveAdFrame : public UIAdaptiveAdFrameFields {
public:
    void Init() {}
    void OnNextStageBtnClick() {}

    void OnNativeBtnClick() const {
        if (_finishWinIsTop)
            DailyDataModel::inst().OnFbNativeAdDailyTrap();
    }

private:
    bool _finishWinIsTop = false;
};

} // namespace mirvel::UI::Common
