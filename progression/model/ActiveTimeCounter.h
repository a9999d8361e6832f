#pragma once

#include <cstdint>
#include <map>

namespace mirvel {

// Stopwatches on the frame clock, addressed by id. Operations on an unknown id do nothing.
class ActiveTimeCounter {
public:
    static ActiveTimeCounter& inst();

    uint32_t CreateTimeCounter();
    void RemoveTimeCounter(uint32_t timeId) { _dicTimeCounter.erase(timeId); }
    void TimeStart(uint32_t timeId);
    void TimePause(uint32_t timeId);
    void TimeContinue(uint32_t timeId);
    // Seconds since the start, less the pauses.
    float GetTime(uint32_t timeId);

private:
    struct TimeCounter {
        float startTime = 0;
        float endTime = 0; // When the current pause began; 0 while running.
        float pauseTime = 0;

        bool IsPaused() const { return endTime != 0; }
    };

    TimeCounter* Find(uint32_t timeId);

    uint32_t _timeId = 0;
    std::map<uint32_t, TimeCounter> _dicTimeCounter;
};

} // namespace mirvel
