#pragma once

#include "framework/messaging/EventBus.h"

namespace mirvel {

// State that views follow through the model's own events. A listener is held once per event.
class ModelBase : public Owner {
public:
    void AddListener(EventKey modelEvent, Listener listener) {
        _events.Add(modelEvent, std::move(listener), EventBus::Duplicates::MoveToEnd);
    }
    void RemoveListener(EventKey modelEvent, const Listener& listener) { _events.Remove(modelEvent, listener); }
    void SendEvent(EventKey modelEvent, const Payload& param = {}) const { _events.Send(modelEvent, param); }
    void ClearAllEventListener() { _events.Clear(); }

    // Only a reset: the model is used again afterwards.
    virtual void Dispose() { ClearAllEventListener(); }

private:
    EventBus _events;
};

} // namespace mirvel
