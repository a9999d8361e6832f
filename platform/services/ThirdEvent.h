#pragma once

#include "framework/messaging/EventBus.h"
#include "platform/services/ThirdEventType.h"

namespace mirvel {

// Takes an action from any thread and runs it on the main thread.
using ThirdEventMainThread = Callback<void(Action)>;

// The bus on which the platform services report back. A back end gives it the delivery function, then may post
// from any thread; listeners come, go and are called on the main thread.
class ThirdEvent : public Owner {
public:
    static ThirdEvent& inst();

    void Init(ThirdEventMainThread eventMainThread);

    // A listener is held once per type: adding it again moves it to the end.
    void AddListener(THIRD_EVENT_TYPE type, Listener listener);
    void RemoveListener(THIRD_EVENT_TYPE type, const Listener& listener);

    // Reaches those who listen at the time of delivery. Dropped when there is no delivery function.
    void SendEvent(THIRD_EVENT_TYPE type, Payload payload = {});

private:
    EventBus _list;
    ThirdEventMainThread _eventMainThread;
};

} // namespace mirvel
