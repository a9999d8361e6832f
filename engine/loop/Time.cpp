/*
 * Holds the frame's times in one struct that moves on only in Advance, so all code within a frame
 * reads the same time.
 */
#include "engine/loop/Time.h"

#include <algorithm>

namespace mirvel {
namespace {

struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realtime = 0;
    int64_t frameCount = 0;
    float scale = 1;
} frameClock;

} // namespace

float Time::delta() {
    return frameClock.delta;
}

float Time::unscaledDelta() {
    return frameClock.unscaledDelta;
}

double Time::now() {
    return frameClock.now;
}

double Time::realtime() {
    return frameClock.realtime;
}

int64_t Time::frameCount() {
    return frameClock.frameCount;
}

float Time::scale() {
    return frameClock.scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops scaled time. The current delta stays as it is until
    // the next Advance.
    frameClock.scale = std::max(scale, 0.0f);
}

void Time::Advance(float seconds) {
    frameClock.unscaledDelta = seconds;
    // A step of 0.02 at scale 0.5 gives a delta of 0.01; realtime still gains 0.02.
    frameClock.delta = seconds * frameClock.scale;
    frameClock.realtime += seconds;
    frameClock.now += frameClock.delta;
    ++frameClock.frameCount;
}

} // namespace mirvel
