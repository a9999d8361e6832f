#pragma once

#include "UI/WeaveLine/WeaveLineGoalFrame.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"

namespace mirvel::UI::WeaveLine {

// The figure to be woven, in small and in the colour of the player's lines.
class UIWeaveLineGoalFrame : public UIWeaveLineGoalFrameFields {
public:
    // The model must outlive the frame.
    void Init(line_connect::WeaveLineModel& model);

private:
    void RefreshColor();

    const line_connect::WeaveLineModel* _model = nullptr;
    std::vector<Controller*> _colorControllers; // Of the goal's points and lines, which are children.
};

} // namespace mirvel::UI::WeaveLine
