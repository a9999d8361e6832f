#pragma once

#include "engine/graphics/Quality.h"
#include "games/line_connect/view/weave/WeaveLineController.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::WeaveLine {
class UIWeaveLineFrame;
}

namespace mirvel::line_connect {

// The play screen of the stage in WeaveLineModel. It owns the controller, answers the bottom bar, and shows the
// tutorial's masks and the guide for a player who has strayed from the goal.
class WeaveLineWindow : public PlayWindow {
protected:
    void OnInit() override;
    void OnClickUndo() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void AddErrorGuideCount();
    void OnAddLine(const Payload& operation);
    void CheckErrorGuide(int addPoint);
    void RefreshGuideMask();

    AntiAliasing _antiAliasing;
    WeaveLineModel& _model = WeaveLineModel::inst();
    WeaveLineController _controller{_model};
    UI::WeaveLine::UIWeaveLineFrame* _frame = nullptr;
};

} // namespace mirvel::line_connect
