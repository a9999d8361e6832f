/*
 * Turns the polled pointer state into signals, on an object built when `inst` finds none alive.
 */
#include "framework/scene/InputManager.h"

#include "engine/input/Input.h"

namespace mirvel {

InputManager& InputManager::inst() {
    static Weak<InputManager> manager;
    if (!manager)
        manager = &CreateInputManager();
    return *manager;
}

InputManager& InputManager::CreateInputManager() {
    SceneObject& object = SceneObject::Create("InputManager");
    object.MakePersistent();
    return object.Add<InputManager>();
}

void InputManager::OnUpdate() {
    // The order matters in the frame of the press: where pressed and held are both true, only the
    // begin goes out.
    if (Input::pointerPressed())
        onTouchBegin.Emit(Input::pointer());
    else if (Input::pointerHeld())
        onTouchMove.Emit(Input::pointer());
    else if (Input::pointerReleased())
        onTouchEnd.Emit(Input::pointer());
}

} // namespace mirvel
