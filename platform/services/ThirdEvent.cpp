/*
 * Keeps listeners by event type and hands each event, as an action, to the delivery function given
 * to Init.
 */
#include "platform/services/ThirdEvent.h"

namespace mirvel {

ThirdEvent& ThirdEvent::inst() {
    static ThirdEvent instance;
    return instance;
}

void ThirdEvent::Init(ThirdEventMainThread eventMainThread) {
    _eventMainThread = std::move(eventMainThread);
}

void ThirdEvent::AddListener(THIRD_EVENT_TYPE type, Listener listener) {
    _list.Add(type, std::move(listener), EventBus::Duplicates::MoveToEnd);
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE type, const Listener& listener) {
    _list.Remove(type, listener);
}

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE type, Payload payload) {
    // The action owns the payload, so the sender's copy may be gone when it runs. The list is read
    // only then.
    _eventMainThread({this, [this, type, payload = std::move(payload)] { _list.Send(type, payload); }});
}

} // namespace mirvel
