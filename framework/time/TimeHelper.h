#pragma once

#include "engine/system/Clock.h"

namespace mirvel {

// A stopwatch on the wall clock, started by its first reading.
class TimeHelper {
public:
    static float realtimeSinceStartup() {
        static const int64_t startTime = Clock::UtcMilliseconds();
        return static_cast<float>(Clock::UtcMilliseconds() - startTime) / 1000;
    }
};

} // namespace mirvel
