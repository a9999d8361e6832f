#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace mirvel {

// A box around its object's origin that can be picked and that bodies meet, while it is enabled and active.
// Without a Rigidbody on the same object it stands still, or goes wherever its object is put.
class BoxCollider : public Behaviour {
public:
    explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}

    // Those at a point of the world, in the order they were enabled. The mask has a bit for each object layer.
    static std::vector<BoxCollider*> AllAt(Vec2 point, uint32_t layerMask = ~0u);
    static const std::vector<BoxCollider*>& all();

    Vec2 size;              // In the object's own units.
    bool isTrigger = false; // Bodies pass through it.

    // A press that begins on it, where no layer of the screen takes it, and the end of that press.
    Signal<> onPress;
    Signal<> onRelease;
    // With the other collider. Both of the two hear.
    Signal<BoxCollider&> onCollisionEnter;
    Signal<BoxCollider&> onTriggerEnter;

    bool Contains(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool _pressed = false;
};

} // namespace mirvel
