#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "framework/messaging/Message.h"

namespace mirvel {

// Announces the end of an animation on the message bus. A clip calls it from its `onEnd`.
class AnimationController : public Behaviour {
public:
    void OnAnimationExit(const std::string& effectName) { Message::Send(MsgType::ANIMATION_PLAY_COMPLETE, effectName); }
};

} // namespace mirvel
