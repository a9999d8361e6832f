/*
 * Measures running time by subtracting the start and the summed pauses from the clock. A pause
 * freezes the reading at its begin, and continuing adds its length to the sum.
 */
#include "progression/model/ActiveTimeCounter.h"

#include "engine/loop/Time.h"

namespace mirvel {
namespace {

float Now() {
    return static_cast<float>(Time::now());
}

} // namespace

ActiveTimeCounter& ActiveTimeCounter::inst() {
    static ActiveTimeCounter counters;
    return counters;
}

uint32_t ActiveTimeCounter::CreateTimeCounter() {
    // Ids are counted up before use, so the first is 1. Until TimeStart runs, the start time is 0.
    _dicTimeCounter[++_timeId] = {};
    return _timeId;
}

void ActiveTimeCounter::TimeStart(uint32_t timeId) {
    // Replaces the whole counter, so a restart also forgets earlier pauses.
    if (TimeCounter* counter = Find(timeId))
        *counter = {.startTime = Now()};
}

void ActiveTimeCounter::TimePause(uint32_t timeId) {
    if (TimeCounter* counter = Find(timeId); counter && !counter->IsPaused())
        counter->endTime = Now();
}

void ActiveTimeCounter::TimeContinue(uint32_t timeId) {
    if (TimeCounter* counter = Find(timeId); counter && counter->IsPaused()) {
        counter->pauseTime += Now() - counter->endTime;
        counter->endTime = 0;
    }
}

float ActiveTimeCounter::GetTime(uint32_t timeId) {
    const TimeCounter* counter = Find(timeId);
    if (!counter)
        return 0;
    // Started at 10, paused at 15, continued at 18 and read at 20, it gives 20 - 10 - 3 = 7.
    return (counter->IsPaused() ? counter->endTime : Now()) - counter->startTime - counter->pauseTime;
}

ActiveTimeCounter::TimeCounter* ActiveTimeCounter::Find(uint32_t timeId) {
    const auto entry = _dicTimeCounter.find(timeId);
    return entry == _dicTimeCounter.end() ? nullptr : &entry->second;
}

} // namespace mirvel
