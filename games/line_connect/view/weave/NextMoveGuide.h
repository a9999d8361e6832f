#pragma once

#include "UI/WeaveLine/WeaveLineTipArrow.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "games/line_connect/view/weave/LatticeLayout.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::line_connect {

// Points out the stored move that has to be made next: with the hand in a tutorial, otherwise with an arrow.
// It lies at the play frame's origin and takes no touches.
class NextMoveGuide : public Component {
public:
    // The model must outlive the guide.
    NextMoveGuide(const WeaveLineModel& model, LatticeLayout lattice);

    void RefreshGuideOrTip();
    void Hide();

private:
    void RefreshGuideEffect(Vec2 start, Vec2 end);
    void RefreshTipEffect(Vec2 start, Vec2 end);

    const WeaveLineModel& _model;
    LatticeLayout _lattice;
    UI::Common::UICommonGuideFrame* _frmGuide;
    UI::WeaveLine::UIWeaveLineTipArrow* _uiTipArrow;
    Sequence _seqGuide;
};

} // namespace mirvel::line_connect
