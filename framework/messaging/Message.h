#pragma once

#include "framework/messaging/EventBus.h"
#include "framework/messaging/MsgType.h"

namespace mirvel {

// The app-wide bus for notices that cross layers. A listener added twice is called twice.
class Message {
public:
    static void AddListener(MsgType type, Listener listener);
    static void RemoveListener(MsgType type, const Listener& listener);
    static void Send(MsgType type, const Payload& param = {});
};

} // namespace mirvel
