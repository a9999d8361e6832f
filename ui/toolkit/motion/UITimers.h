#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace mirvel {

// The toolkit's own timers, in real time and known by their callback. A timer ends with its callback's owner.
class UITimers {
public:
    static UITimers& inst();

    // A repeat count of 0 is endless. Adding a callback again restarts its timer.
    void Add(float interval, int repeat, Action callback);
    void Remove(const Action& callback);
    bool Exists(const Action& callback) const;

private:
    struct Timer {
        float interval;
        int repeat;
        Action callback;
        double elapsed = 0;
    };

    UITimers();
    void Update();

    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace mirvel
