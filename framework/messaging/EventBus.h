#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"

namespace mirvel {

// What an event carries; read it with std::any_cast. A listener that does not need it takes no argument.
using Payload = std::any;
using Listener = Callback<void(const Payload&)>;

// A member of any event enumeration. Two keys are equal when both type and value are.
struct EventKey {
    EventKey(ScopedEnum auto event) : type(typeid(event)), value(ToInt(event)) {}
    auto operator<=>(const EventKey&) const = default;

    std::type_index type;
    int value;
};

// Listeners by event, called at once and in order. A listener's exception reaches the sender.
class EventBus {
public:
    enum class Duplicates { Keep, MoveToEnd };

    void Add(EventKey event, Listener listener, Duplicates duplicates);
    void Remove(EventKey event, const Listener& listener);
    void Send(EventKey event, const Payload& payload) const;
    void Clear() { _list.clear(); }

private:
    std::map<EventKey, Signal<const Payload&>> _list;
};

} // namespace mirvel
