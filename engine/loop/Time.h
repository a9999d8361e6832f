#pragma once

#include <cstdint>

namespace mirvel {

// The frame clock, in seconds. It moves only when the engine steps, so a scripted run is repeatable.
class Time {
public:
    static float delta();         // This frame's time, scaled.
    static float unscaledDelta(); // This frame's real time.
    static double now();          // The sum of every delta.
    static double realtime();     // The sum of every unscaled delta.
    static int64_t frameCount();

    static float scale();
    static void SetScale(float scale);

    // For the engine: begins the next frame.
    static void Advance(float seconds);
};

} // namespace mirvel
