#pragma once

#include "engine/graphics/Quality.h"
#include "framework/effects/GraphWrapper.h"
#include "games/one_stroke/curve/OneLineCurveController.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::OneLineCurve {
class UIOneLineCurveFrame;
}
namespace mirvel::UI::Common {
class UICommonGuideFrame;
}

namespace mirvel::one_stroke {

class OneLineCurvePlayView;

// The play screen of the stage in OneLineCurveModel: it owns the board's scene object, hands it the finger,
// and runs the bottom bar, the tutorial hand and the guide for a stuck player.
class OneLineCurveWindow : public mirvel::PlayWindow {
public:
    void Dispose() override;

protected:
    void OnInit() override;
    void OnClickUndo() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void InitView();
    void InitControl();
    Point UIPosToWorldPos(Vec2 uiPos) const;
    void OnComplete();
    void CheckOperationGuide();
    void CheckFailGuide();

    AntiAliasing _antiAliasing;
    OneLineCurveModel& _modelOneLineCurve = OneLineCurveModel::inst();
    OneLineCurveController _controllerOneLineCurve;
    UI::OneLineCurve::UIOneLineCurveFrame* _frmOneLineCurve = nullptr;
    std::optional<GraphWrapper> _wrapper;
    OneLineCurvePlayView* _viewPlay = nullptr; // Lives as long as the wrapper.
    UI::Common::UICommonGuideFrame* _frmGuide = nullptr;
    Tween _seqGuide;
};

} // namespace mirvel::one_stroke
