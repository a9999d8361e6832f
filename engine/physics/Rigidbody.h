#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace mirvel {

// Lets the simulation move its object, which needs a BoxCollider. It weighs 1, never turns and has no friction.
// Scripts may still put the object elsewhere or set the velocity; the next step goes on from there.
class Rigidbody : public Behaviour {
public:
    static constexpr float GRAVITY = 9.81f;
    static constexpr float STEP_SECONDS = 0.02f;

    float gravityScale = 1;
    Vec2 velocity{0, 0};

    // It acts for one step.
    void AddForce(Vec2 force) { velocity += force * STEP_SECONDS; }

protected:
    void OnEnable() override;
};

} // namespace mirvel
