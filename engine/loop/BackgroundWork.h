#pragma once

#include <atomic>

namespace mirvel {

// Marks work on another thread whose end the main thread polls for; whoever does the work holds one until it is done.
// The game never waits for it. A loop on a virtual clock does, before each frame: its frames take no time, so the
// work would otherwise last a different number of them in every run.
class BackgroundWork {
public:
    BackgroundWork() { ++_pending; }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork() {
        if (--_pending == 0)
            _pending.notify_all();
    }

    static void WaitUntilIdle() {
        for (int pending = _pending; pending != 0; pending = _pending)
            _pending.wait(pending);
    }

private:
    static inline std::atomic<int> _pending = 0;
};

} // namespace mirvel
