#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {

// Relays the finger to games that draw in the scene: at most one event a frame, in screen units with y up.
class InputManager : public Behaviour {
public:
    // Makes its persistent object on first use.
    static InputManager& inst();

    Signal<Vec2> onTouchBegin;
    Signal<Vec2> onTouchMove; // In every later frame of the press.
    Signal<Vec2> onTouchEnd;

protected:
    void OnUpdate() override;

private:
    static InputManager& CreateInputManager();
};

} // namespace mirvel
