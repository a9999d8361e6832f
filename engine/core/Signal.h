#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace mirvel {

// An ordered list of listeners. Delivery runs over the list as it stood when Emit began, so listeners may
// add, remove and dispose freely; one whose owner is disposed is skipped and later forgotten.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    // Holds the listener once: adding it again moves it to the end.
    void Add(Listener listener) {
        Remove(listener);
        Append(std::move(listener));
    }

    // Adds without looking for an equal listener.
    void Append(Listener listener) {
        std::erase_if(_listeners, [](const Listener& held) { return !held; });
        _listeners.push_back(std::move(listener));
    }

    // Replaces every listener by this one.
    void Set(Listener listener) { _listeners.assign(1, std::move(listener)); }

    // Removes the most recently added listener that equals this one.
    void Remove(const Listener& listener) {
        for (auto held = _listeners.end(); held != _listeners.begin();) {
            if (*--held == listener) {
                _listeners.erase(held);
                return;
            }
        }
    }

    void RemoveOwner(const Owner* owner) {
        std::erase_if(_listeners, [owner](const Listener& held) { return held.owner() == owner; });
    }

    void Clear() { _listeners.clear(); }
    bool empty() const { return _listeners.empty(); }

    std::vector<Listener> Snapshot() const { return _listeners; }

    void Emit(Args... args) const {
        for (const Listener& listener : Snapshot())
            listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace mirvel
