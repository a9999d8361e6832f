#pragma once

#include "UI/Common/AdaptiveAdFrame.h"
#include "framework/screen/UnitCvtUtil.h"
#include "progression/model/DailyDataModel.h"

namespace mirvel::UI::Common {

// Where an ad network would lay its native ad over the finish screen. With none present, the finish window's
// two calls have nothing to do.
class UIAdaptiveAdFrame : public UIAdaptiveAdFrameFields {
public:
    // In the density-independent points in which a host places its views.
    struct NativePlace {
        IVec2 position;
        IVec2 size;
    };

    void Init() {}
    void OnNextStageBtnClick() {}

    NativePlace AdaptNativeWrapper() const {
        const auto inPoints = [](Vec2 units) { return UnitCvtUtil::Size2DP(UnitCvtUtil::UiSize2ActualPix(units)); };
        const Rect place = adCanvs->RootBounds();
        return {inPoints({place.x, place.y}), inPoints(place.size())};
    }

    void OnNativeBtnClick() const {
        if (_finishWinIsTop)
            DailyDataModel::inst().OnFbNativeAdDailyTrap();
    }

private:
    bool _finishWinIsTop = false;
};

} // namespace mirvel::UI::Common
