/*
 * Plays one long story of pins and a pointer, comparing the ids, phases and order of the fingers
 * frame by frame. The steps build on each other: a pin stays down until something lifts it, so
 * none can be moved or left out alone.
 */
#include <gmock/gmock.h>

#include "engine/input/Touches.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using enum TouchPhase;
using Fingers = std::vector<std::pair<int, TouchPhase>>;

Fingers NextFrame() {
    play::Frames();
    Fingers fingers;
    for (const Finger& finger : Touches::all())
        fingers.emplace_back(finger.id, finger.phase);
    return fingers;
}

TEST(Touches, PinsKeepTheirIdsAndThePointerComesLast) {
    Touches::PostPin({100, 100});
    EXPECT_EQ(NextFrame(), Fingers()) << "nobody has asked for pins";

    Touches::multiTouchEnabled = Touches::pinsOffered = true;
    Input::Post({PointerEvent::Kind::Press, {500, 500}});
    Touches::PostPin({100, 100});
    Touches::PostPin({300, 100});
    // Two pins posted together begin one frame apart, and the pointer has id 2, after the pins' 0
    // and 1.
    EXPECT_EQ(NextFrame(), (Fingers{{0, Began}, {2, Began}}));
    EXPECT_EQ(NextFrame(), (Fingers{{0, Stationary}, {1, Began}, {2, Stationary}}));
    EXPECT_EQ(Input::pointer(), Screen::FlipY({500, 500}));

    Input::Post({PointerEvent::Kind::Release, {500, 500}});
    Touches::PostPin({100, 300});
    EXPECT_EQ(NextFrame(), (Fingers{{0, Ended}, {1, Stationary}, {2, Ended}})) << "a third pin lifts the oldest";
    // The new pin takes the freed id 0 but is listed behind the older pin 1.
    EXPECT_EQ(NextFrame(), (Fingers{{1, Stationary}, {0, Began}}));

    // This is 10 away from pin 1 on both axes, near enough to lift it instead of setting another.
    Touches::PostPin({310, 110});
    EXPECT_EQ(NextFrame(), (Fingers{{1, Ended}, {0, Stationary}}));
    Touches::multiTouchEnabled = false;
    EXPECT_EQ(NextFrame(), Fingers());
}

} // namespace

} // namespace mirvel
