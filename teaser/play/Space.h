#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// How a level refers to its own objects.
using ObjectRef = Weak<SceneObject>;

// Within a frame the controller picks, then the level's script judges, and only then do the answer objects move,
// so that a script sees a released object before it jumps back.
struct UpdateOrder {
    static constexpr int CONTROLLER = 0;
    static constexpr int SCRIPT = 1;
    static constexpr int ANSWERS = 2;
};

inline Vec2 ToWorld(Vec2 screen) {
    return Weak(Camera::main())->ScreenToWorld(screen);
}

inline Vec2 ToScreen(Vec2 world) {
    return Weak(Camera::main())->WorldToScreen(world);
}

inline Vec2 PointerInWorld() {
    return ToWorld(Input::pointer());
}

inline float Distance(const SceneObject* object, Vec2 point) {
    return glm::distance(object->position(), point);
}

inline float Distance(const SceneObject* one, const SceneObject* other) {
    return Distance(one, other->position());
}

// By a share of the way that is left.
inline void MoveToward(SceneObject* object, Vec2 target, float share) {
    object->SetPosition(Lerp(object->position(), target, Clamp01(share)));
}

inline void MoveBy(SceneObject* object, Vec2 step) {
    object->SetPosition(object->position() + step);
}

} // namespace mirvel::teaser
