#include "framework/time/TimeManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace mirvel {

namespace {

constexpr float NEXT_FRAME_SECONDS = 0.001f;

struct Timers {
    std::vector<TimerStruct> table; // In the order of adding.
    uint32_t lastId = 0;
    float playingTime = 0;
};

Timers& timers() {
    static Timers timers;
    return timers;
}

// Reschedules or drops every timer that has run out, and returns their callbacks.
std::vector<Action> TakeDue(float deltaTime) {
    std::vector<Action> due;
    for (TimerStruct& timer : timers().table) {
        timer.curTime -= deltaTime;
        if (timer.curTime > 0)
            continue;
        due.push_back(timer.callBack);
        timer.curTime = std::max(timer.curTime + timer.timerDelay, 0.0f);
        if (timer.repeatCount > 0) {
            --timer.repeatCount;
            if (timer.repeatCount == 0)
                timer.callBack = nullptr;
        }
    }
    std::erase_if(timers().table, [](const TimerStruct& timer) { return !timer.callBack; });
    return due;
}

} // namespace

uint32_t TimeManager::Add(float interval, Action callBack, int repeatCount, const Owner* target) {
    if (callBack == Action()) {
        Log::Error("@TimeManager can't add a timer without callback");
        return 0;
    }
    timers().table.push_back({.timerId = ++timers().lastId,
                              .timerDelay = interval,
                              .callBack = callBack,
                              .repeatCount = repeatCount,
                              .target = target ? target : callBack.owner(),
                              .curTime = interval});
    return timers().lastId;
}

uint32_t TimeManager::Add(float delaySecond, Action callBack, bool isLoop, const Owner* target) {
    return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1, target);
}

uint32_t TimeManager::CallLater(Action callback, const Owner* target) {
    return Add(NEXT_FRAME_SECONDS, std::move(callback), 1, target);
}

void TimeManager::Remove(uint32_t timerId) {
    std::erase_if(timers().table, [=](const TimerStruct& timer) { return timer.timerId == timerId; });
}

void TimeManager::Remove(const Owner* target) {
    if (target)
        std::erase_if(timers().table, [=](const TimerStruct& timer) { return timer.target == target; });
}

int TimeManager::Remove(const Action& callback, bool removeAll) {
    std::vector<uint32_t> matches;
    for (const TimerStruct& timer : timers().table) {
        if (timer.callBack == callback)
            matches.push_back(timer.timerId);
    }
    for (const uint32_t id : matches) {
        if (removeAll || id == matches.back())
            Remove(id);
    }
    return static_cast<int>(matches.size());
}

void TimeManager::ClearInvoke() {
    timers().table.clear();
}

float TimeManager::GetPlayingTime() {
    return timers().playingTime;
}

void TimeManager::Update(float deltaTime) {
    if (deltaTime == 0)
        return;
    timers().playingTime += deltaTime;
    for (const Action& callback : TakeDue(deltaTime)) {
        if (!Guarded(callback))
            Remove(callback, true);
    }
}

} // namespace mirvel
