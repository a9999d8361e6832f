#pragma once

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// Passes it on when something enters the trigger on its object.
class PlayerCollider : public Behaviour {
public:
    void Init(Action callback) { OnTouch = std::move(callback); }

private:
    void OnCreate() override {
        if (auto* trigger = object().Get<BoxCollider>())
            trigger->onTriggerEnter.Add({this, &PlayerCollider::OnTriggerEnter});
    }

    void OnTriggerEnter(BoxCollider& other) {
        Log::Info("@PlayerCollider {}", other.object().path());
        OnTouch();
    }

    Action OnTouch;
};

} // namespace mirvel::teaser
