#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace mirvel {

struct TimerStruct {
    uint32_t timerId = 0;
    float timerDelay = 0; // Seconds: the first delay and the period.
    Action callBack;
    int repeatCount = 0; // Firings left; 0 or less is endless.
    const Owner* target = nullptr;
    float curTime = 0; // Seconds until the next firing.
};

// Delayed and repeating callbacks on the frame time. A timer fires at most once a frame, after all have been
// advanced, so callbacks may add and remove timers freely. It ends by itself once its callback's owner is disposed.
class TimeManager {
public:
    // Both return the timer's id, counted from 1, or 0 for an empty callback. The target is only a label for
    // Remove and defaults to the callback's owner. Mind the pair: 0 repeats is endless, `false` is once.
    static uint32_t Add(float interval, Action callBack, int repeatCount, const Owner* target = nullptr);
    static uint32_t Add(float delaySecond, Action callBack, bool isLoop = false, const Owner* target = nullptr);
    // Runs in the next frame.
    static uint32_t CallLater(Action callback, const Owner* target = nullptr);

    // A timer that is already due in this frame still fires that once.
    static void Remove(uint32_t timerId);
    static void Remove(const Owner* target);
    // Removes all equal callbacks, or only the newest. Returns how many matched.
    static int Remove(const Action& callback, bool removeAll);
    static void ClearInvoke();

    static float GetPlayingTime();
    // Core calls this once a frame.
    static void Update(float deltaTime);
};

} // namespace mirvel
