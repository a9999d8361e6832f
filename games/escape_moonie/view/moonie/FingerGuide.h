#pragma once

#include "games/escape_moonie/model/moonie/MoonieLattice.h"
#include "ui/toolkit/core/Component.h"

namespace mirvel::UI::Common {
class UICommonGuideFrame;
}

namespace mirvel::moonie {

// The hand that shows the four slides of a teaching stage, and lets no other slide through.
// The play area owns the hand and must outlive this.
class FingerGuide {
public:
    explicit FingerGuide(Component& playArea);

    void Restart();
    // True, and on to the next step, for the slide that is being shown. After the fourth, never.
    bool Admit(MoveDirection direction);
    void ReleaseFingerGuide();

private:
    void UpdateFingerGuide();

    UI::Common::UICommonGuideFrame* _guideFinger;
    Tween _tweenFinger;
    size_t _step = 0;
};

} // namespace mirvel::moonie
