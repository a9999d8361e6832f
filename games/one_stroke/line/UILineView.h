#pragma once

#include "UI/OneLine/LineView.h"

namespace mirvel::UI::OneLine {

// A line that hangs from its top centre. Its art follows its height; arrowheads stay in the middle at their own size.
class UILineView : public UILineViewFields {
public:
    void Stretch(Vec2 from, Vec2 to) {
        const Vec2 run = to - from;
        SetHeight(glm::length(run));
        SetPosition(from);
        SetRotation(Degrees(std::atan2(-run.x, run.y)));
    }
};

} // namespace mirvel::UI::OneLine
