/*
 * Keeps a signal for an event only while it has listeners, so sending an event nobody follows
 * finds no entry and does nothing.
 */
#include "framework/messaging/EventBus.h"

namespace mirvel {

void EventBus::Add(EventKey event, Listener listener, Duplicates duplicates) {
    // Taking the old entry out first puts the listener behind those added since.
    if (duplicates == Duplicates::MoveToEnd)
        Remove(event, listener);
    _list[event].Append(std::move(listener));
}

void EventBus::Remove(EventKey event, const Listener& listener) {
    const auto entry = _list.find(event);
    if (entry == _list.end())
        return;
    entry->second.Remove(listener);
    if (entry->second.empty())
        _list.erase(entry);
}

void EventBus::Send(EventKey event, const Payload& payload) const {
    if (const auto entry = _list.find(event); entry != _list.end())
        entry->second.Emit(payload);
}

} // namespace mirvel
