/*
 * Derives the phone's orientation and acceleration from key presses. Deliver reads this frame's
 * keys and delta, so it runs after Time::Advance and Input::Deliver.
 */
#include "engine/input/Motion.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace mirvel {
namespace {

constexpr float SHAKE_SECONDS = 0.4f;
constexpr float SWING_SECONDS = 0.08f;
constexpr float SHAKE_STRENGTH = 3;

DeviceOrientation held = DeviceOrientation::Portrait;
float shakeSecondsLeft = 0;

Vec3 Gravity() {
    if (held == DeviceOrientation::LandscapeLeft)
        return {-1, 0, 0};
    return {0, held == DeviceOrientation::Portrait ? -1 : 1, 0};
}

} // namespace

DeviceOrientation Motion::orientation() {
    return held;
}

Vec3 Motion::acceleration() {
    if (shakeSecondsLeft <= 0)
        return Gravity();
    // With 0.2 seconds left, 0.2 / 0.08 is 2.5, cut to an even 2: a swing to the left. With 0.1
    // left it is 1, to the right.
    const bool swingsLeft = static_cast<int>(shakeSecondsLeft / SWING_SECONDS) % 2 == 0;
    return Gravity() + Vec3(swingsLeft ? -SHAKE_STRENGTH : SHAKE_STRENGTH, 0, 0);
}

void Motion::Reset() {
    held = DeviceOrientation::Portrait;
    shakeSecondsLeft = 0;
}

void Motion::Deliver() {
    if (Input::KeyPressed(Key::Digit1))
        held = DeviceOrientation::Portrait;
    if (Input::KeyPressed(Key::Digit2))
        held = DeviceOrientation::PortraitUpsideDown;
    if (Input::KeyPressed(Key::Digit3))
        held = DeviceOrientation::LandscapeLeft;
    // Another S restarts the shake instead of adding to it. The delta is scaled, so at scale 0 the
    // shake does not run down.
    shakeSecondsLeft = Input::KeyPressed(Key::S) ? SHAKE_SECONDS : std::max(shakeSecondsLeft - Time::delta(), 0.0f);
}

} // namespace mirvel
