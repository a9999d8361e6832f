/*
 * Builds an endless sequence in three parts: BeginRound presses, the caller appends the moves, and
 * EndRound holds and, if asked, releases. With the default pace, three places take 0.5 + 2 x 0.5 +
 * 0.5 + 0.5 = 2.5 seconds a round.
 */
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::UI::Common {

Sequence UICommonGuideFrame::Demonstrate(const std::vector<Vec2>& places, const HandPace& pace) {
    Sequence round = BeginRound(places.front(), pace);
    for (size_t next = 1; next < places.size(); ++next)
        round.Append(
            Tween::Value(this, places[next - 1], places[next], pace.move, [this](Vec2 at) { SetPosition(at); }));
    EndRound(round, pace);
    return round;
}

Sequence UICommonGuideFrame::DemonstrateCurve(const std::function<Vec2(float)>& placeAt, const HandPace& pace) {
    Sequence round = BeginRound(placeAt(0), pace);
    // The function is captured by value because the sequence calls it long after this method has
    // returned.
    round.Append(Tween::Progress(this, pace.move, [this, placeAt](float share) { SetPosition(placeAt(share)); }));
    EndRound(round, pace);
    return round;
}

Sequence UICommonGuideFrame::BeginRound(Vec2 start, const HandPace& pace) {
    const auto press = [this, start] {
        // Each new round starts where the last one ended, so the press has to bring the hand back.
        SetPosition(start);
        tClick->Play();
    };
    SetPosition(start);
    return Sequence(this, {.loops = ENDLESS}).AppendCallback({this, press}).AppendInterval(pace.pressSeconds);
}

void UICommonGuideFrame::EndRound(Sequence& round, const HandPace& pace) {
    round.AppendInterval(pace.holdSeconds);
    if (pace.releaseSeconds)
        round.AppendCallback({this, [this] { tClick1->Play(); }}).AppendInterval(*pace.releaseSeconds);
}

} // namespace mirvel::UI::Common
