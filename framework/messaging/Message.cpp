/*
 * Hands the static calls on to one bus, which is built on first use and shared by all callers.
 */
#include "framework/messaging/Message.h"

namespace mirvel {
namespace {

EventBus& Bus() {
    static EventBus bus;
    return bus;
}

} // namespace

void Message::AddListener(MsgType type, Listener listener) {
    Bus().Add(type, std::move(listener), EventBus::Duplicates::Keep);
}

void Message::RemoveListener(MsgType type, const Listener& listener) {
    Bus().Remove(type, listener);
}

void Message::Send(MsgType type, const Payload& param) {
    Bus().Send(type, param);
}

} // namespace mirvel
