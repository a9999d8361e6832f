#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "framework/scene/Persistent.h"

namespace mirvel {

// Takes actions from any thread and runs them on the main thread, once a frame and in order.
class MainThreadDispatcher : public Persistent<MainThreadDispatcher> {
public:
    static void Enqueue(Action action) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
    }

protected:
    void OnUpdate() override {
        for (const Action& action : TakeAll())
            Guarded(action);
    }

private:
    static std::vector<Action> TakeAll() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_queue, {});
    }

    static inline std::mutex _mutex;
    static inline std::vector<Action> _queue;
};

} // namespace mirvel
