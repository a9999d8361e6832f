#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/World.h"

namespace mirvel {

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Behaviour::Invoke(Action action, float seconds) {
    _delayedCalls.push_back({std::move(action), Time::now() + std::max(seconds, 0.0f), Time::frameCount()});
}

void Behaviour::CancelInvoke(const Action& action) {
    std::erase_if(_delayedCalls, [&](const DelayedCall& call) { return call.action == action; });
}

void Behaviour::CancelInvoke() {
    _delayedCalls.clear();
}

bool Behaviour::IsInvoking(const Action& action) const {
    return std::ranges::any_of(_delayedCalls, [&](const DelayedCall& call) { return call.action == action; });
}

void Behaviour::Refresh() {
    if (!_object || IsDisposed() || World::HoldsBack(*this))
        return;
    if (!_created && _object->activeInHierarchy() && !_object->isDoomed()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldRun = _created && _enabled && _object->activeInHierarchy();
    if (shouldRun == _running || (shouldRun && _object->isDoomed()))
        return;
    _running = shouldRun;
    Guarded([this] { _running ? OnEnable() : OnDisable(); });
}

// One at a time, because a call may add or cancel others. A call never runs in the frame that asked for it.
void Behaviour::RunDueCalls() {
    const auto isDue = [](const DelayedCall& call) {
        return call.askedInFrame < Time::frameCount() && call.dueTime <= Time::now();
    };
    for (auto due = std::ranges::find_if(_delayedCalls, isDue); due != _delayedCalls.end() && !_object->isDoomed();
         due = std::ranges::find_if(_delayedCalls, isDue)) {
        const Action action = std::move(due->action);
        _delayedCalls.erase(due);
        Guarded(action);
    }
}

void Behaviour::Dispose() {
    if (std::exchange(_running, false))
        Guarded([this] { OnDisable(); });
    if (std::exchange(_created, false))
        Guarded([this] { OnDestroy(); });
    EndLife();
}

} // namespace mirvel
