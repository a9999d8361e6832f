#pragma once

#include "UI/Common/FinishEffectFrame.h"

namespace mirvel::UI::Common {

// The light that sweeps over a solved board.
class UIFinishEffectFrame : public UIFinishEffectFrameFields {
public:
    // Comes to the top and plays `sweep` on just what `board` draws.
    void SweepOver(Element& board, Transition& sweep) {
        SetVisible(true);
        parent()->SetChildIndex(*this, parent()->numChildren() - 1);
        const Rect place = ToRoot().Inverse().Bounds(board.RootBounds());
        imgMask->SetPosition({place.x, place.y});
        imgMask->SetSize({place.width, place.height});
        imgMask->Mirror(&board);
        SetMask(imgMask);
        sweep.Play();
    }
};

} // namespace mirvel::UI::Common
