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
    _uiTipArrow->SetPivot({0.5f, 1}, true);
    SetTouchable(false);
}

void NextMoveGuide::RefreshGuideOrTip() {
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
    const auto moveHand = [this](Vec2 position) { _frmGuide->SetPosition(position - HAND_OFFSET); };
    const auto press = [=, this] {
        moveHand(start);
        _frmGuide->tClick->Play();
    };
    const TweenOptions travel{.seconds = glm::distance(start, end) / HAND_SPEED, .ease = Ease::Linear};
    moveHand(start);
    _frmGuide->SetVisible(true);
    _seqGuide = Sequence(this, {.loops = ENDLESS});
    _seqGuide.AppendCallback({this, press}).AppendInterval(HAND_PAUSE_SECONDS);
    _seqGuide.Append(Tween::Value(this, start, end, travel, moveHand)).AppendInterval(HAND_PAUSE_SECONDS);
}

void NextMoveGuide::RefreshTipEffect(Vec2 start, Vec2 end) {
    _uiTipArrow->SetVisible(true);
    _uiTipArrow->SetHeight(glm::distance(start, end));
    _uiTipArrow->SetPosition(start);
    _uiTipArrow->SetRotation(RotationTowards(start, end));
    _uiTipArrow->tTip->PlayEndlessly();
}

} // namespace mirvel::line_connect
