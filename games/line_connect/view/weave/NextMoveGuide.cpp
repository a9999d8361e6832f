/*
 * Shows the model's next tip as a path from the middle of the line to be bent to the point it
 * should reach. RefreshGuideOrTip clears what was shown before, asks the model, and then starts
 * either the hand or the arrow.
 */
#include "games/line_connect/view/weave/NextMoveGuide.h"

namespace mirvel::line_connect {
namespace {

const Vec2 HAND_OFFSET{25, 20};
constexpr float HAND_PAUSE_SECONDS = 1;
constexpr float HAND_SPEED = 500; // Units per second.

} // namespace

NextMoveGuide::NextMoveGuide(const WeaveLineModel& model, LatticeLayout lattice)
    : _model(model),
      _lattice(lattice),
      _frmGuide(AddChild(UI::Common::UICommonGuideFrame::CreateInstance())),
      _uiTipArrow(AddChild(UI::WeaveLine::UIWeaveLineTipArrow::CreateInstance())) {
    _frmGuide->name = "frmGuide";
    _uiTipArrow->name = "tipArrow";
    // The pivot is the middle of the lower edge, so the arrow turns about its foot, which
    // RefreshTipEffect lays on the start.
    _uiTipArrow->SetPivot({0.5f, 1}, true);
    SetTouchable(false);
}

void NextMoveGuide::RefreshGuideOrTip() {
    // Without this, an earlier demonstration would run on beside the new one, or stay on screen
    // when the model has no tip left.
    Hide();
    const std::optional<WeaveMove> tip = _model.GetNextTip();
    if (!tip)
        return;
    const Vec2 start = _lattice.MiddleOf(tip->line);
    const Vec2 end = _lattice.At(tip->addPoint);
    if (_model.IsGuideLevel())
        RefreshGuideEffect(start, end);
    else
        RefreshTipEffect(start, end);
}

void NextMoveGuide::Hide() {
    _seqGuide.Kill();
    _frmGuide->SetVisible(false);
    _uiTipArrow->tTip->Stop();
    _uiTipArrow->SetVisible(false);
}

void NextMoveGuide::RefreshGuideEffect(Vec2 start, Vec2 end) {
    _frmGuide->SetVisible(true);
    _seqGuide = _frmGuide->Demonstrate({start - HAND_OFFSET, end - HAND_OFFSET},
                                       {.pressSeconds = HAND_PAUSE_SECONDS,
                                        .move = {glm::distance(start, end) / HAND_SPEED, Ease::Linear},
                                        .holdSeconds = HAND_PAUSE_SECONDS,
                                        .releaseSeconds = std::nullopt});
}

void NextMoveGuide::RefreshTipEffect(Vec2 start, Vec2 end) {
    _uiTipArrow->SetVisible(true);
    _uiTipArrow->SetHeight(glm::distance(start, end));
    _uiTipArrow->SetPosition(start);
    _uiTipArrow->SetRotation(RotationTowards(start, end));
    _uiTipArrow->tTip->PlayEndlessly();
}

} // namespace mirvel::line_connect
