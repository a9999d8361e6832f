#include "games/escape_moonie/view/moonie/FingerGuide.h"

#include "UI/Common/CommonGuideFrame.h"

namespace mirvel::moonie {
namespace {

struct Stroke {
    Vec2 from;
    Vec2 to;
};

constexpr std::array<Stroke, GUIDED_SLIDES.size()> STROKES{
    {{{140, 500}, {450, 500}}, {{300, 520}, {300, 300}}, {{450, 500}, {140, 500}}, {{300, 300}, {300, 520}}}};
constexpr float REST_SECONDS = 0.5f;
constexpr float STROKE_SECONDS = 1;

} // namespace

FingerGuide::FingerGuide(Component& playArea)
    : _guideFinger(playArea.AddChild(UI::Common::UICommonGuideFrame::CreateInstance())) {
    _guideFinger->name = "finger";
    UpdateFingerGuide();
}

void FingerGuide::Restart() {
    _step = 0;
    UpdateFingerGuide();
}

bool FingerGuide::Admit(MoveDirection direction) {
    if (_step == GUIDED_SLIDES.size() || direction != GUIDED_SLIDES[_step])
        return false;
    ++_step;
    UpdateFingerGuide();
    return true;
}

void FingerGuide::ReleaseFingerGuide() {
    StopRoutines(_guideFinger);
    _tweenFinger.Kill();
    _guideFinger->SetVisible(false);
}

void FingerGuide::UpdateFingerGuide() {
    ReleaseFingerGuide();
    if (_step == STROKES.size())
        return;
    _guideFinger->SetVisible(true);
    StartRoutine(_guideFinger, Demonstrate(STROKES[_step].from, STROKES[_step].to));
}

Routine FingerGuide::Demonstrate(Vec2 from, Vec2 to) {
    while (true) {
        _guideFinger->SetPosition(from);
        _guideFinger->tClick->Play();
        co_await Seconds(REST_SECONDS);
        _tweenFinger = _guideFinger->TweenMove(to, {.seconds = STROKE_SECONDS});
        co_await Seconds(STROKE_SECONDS);
        _guideFinger->tClick1->Play();
        co_await Seconds(REST_SECONDS);
    }
}

} // namespace mirvel::moonie
