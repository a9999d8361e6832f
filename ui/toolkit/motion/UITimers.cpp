/*
 * Runs callbacks at intervals of real time, driven by the engine's late update. The callback is
 * also the timer's key, and an emptied callback marks a timer as finished. Remove only empties it,
 * and Update erases such timers once its round is over, so callbacks can add and remove timers
 * freely.
 */
#include "ui/toolkit/motion/UITimers.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace mirvel {
namespace {

// Lets a timer of 1 second fire at 0.99995 instead of a whole frame later; the small shortfall is
// carried as negative time.
constexpr double TOLERANCE_SECONDS = 1e-4;

} // namespace

UITimers& UITimers::inst() {
    static UITimers timers;
    return timers;
}

UITimers::UITimers() {
    Engine::onLateUpdate().Add([] { inst().Update(); });
    Engine::onShutdown().Add([] { inst()._timers.clear(); });
}

void UITimers::Add(float interval, int repeat, Action callback) {
    Remove(callback);
    _timers.push_back(std::make_shared<Timer>(Timer{interval, repeat, std::move(callback)}));
}

void UITimers::Remove(const Action& callback) {
    for (const auto& timer : _timers) {
        if (timer->callback == callback)
            timer->callback = {};
    }
}

bool UITimers::Exists(const Action& callback) const {
    // An empty callback is turned away first, since it could match a timer that was removed but
    // not yet erased.
    return callback && std::ranges::any_of(_timers, [&](const auto& timer) { return timer->callback == callback; });
}

void UITimers::Update() {
    // Works on a copy of the list because a callback may add timers and so move the original's
    // storage. A timer added this way first counts time in the next update.
    for (const auto& timer : std::vector(_timers)) {
        timer->elapsed += Time::unscaledDelta();
        if (timer->elapsed < timer->interval - TOLERANCE_SECONDS)
            continue;
        // The overshoot is carried, so that a clock does not drift; time lost in a long frame is not made up.
        timer->elapsed -= timer->interval;
        // With an interval of 1, an elapsed 1.3 carries 0.3 over, while 3.5 would leave 2.5 and is
        // cut to 0 after a single call.
        if (timer->elapsed > timer->interval)
            timer->elapsed = 0;
        bool last = false;
        if (timer->repeat > 0) {
            --timer->repeat;
            last = timer->repeat == 0;
        }
        // The last call takes the callback out before running it, so Exists already denies the
        // timer and the callback may add itself anew. A callback for which Guarded returns false
        // is dropped as well.
        if (!Guarded(last ? std::exchange(timer->callback, {}) : timer->callback))
            timer->callback = {};
    }
    std::erase_if(_timers, [](const auto& timer) { return !timer->callback; });
}

} // namespace mirvel
