/*
 * Demonstrates a fixed series of slides with a moving hand and admits only the slide now shown.
 * Admit moves on to the next stroke; Restart goes back to the first.
 */
#include "games/escape_moonie/view/moonie/FingerGuide.h"

#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::moonie {
namespace {

struct Stroke {
    Vec2 from;
    Vec2 to;
};

// Sized by GUIDED_SLIDES and read with the same index, so both must keep the same order.
constexpr std::array<Stroke, GUIDED_SLIDES.size()> STROKES{
    {{{140, 500}, {450, 500}}, {{300, 520}, {300, 300}}, {{450, 500}, {140, 500}}, {{300, 300}, {300, 520}}}};
constexpr UI::Common::HandPace PACE{.move = {.seconds = 1}, .holdSeconds = 0};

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
    // The end is tested first, which keeps the index within the array.
    if (_step == GUIDED_SLIDES.size() || direction != GUIDED_SLIDES[_step])
        return false;
    ++_step;
    UpdateFingerGuide();
    return true;
}

void FingerGuide::ReleaseFingerGuide() {
    _tweenFinger.Kill();
    _guideFinger->SetVisible(false);
}

void FingerGuide::UpdateFingerGuide() {
    // Ends the previous stroke; after the last one the hand stays hidden.
    ReleaseFingerGuide();
    if (_step == STROKES.size())
        return;
    _guideFinger->SetVisible(true);
    _tweenFinger = _guideFinger->Demonstrate({STROKES[_step].from, STROKES[_step].to}, PACE);
}

} // namespace mirvel::moonie
