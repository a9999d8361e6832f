#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "teaser/play/AnswerManagers.h"

namespace mirvel::teaser {

// A handle for describing one sprite of a riddle in a line: set.Add("props/egg", {0, 1}).Draggable().Returning().
class Prop {
public:
    explicit Prop(SceneObject& object) : _object(&object) {}

    operator ObjectRef() const { return _object; }
    SceneObject& object() const { return *_object; }
    SpriteRenderer& sprite() const { return *_object->Get<SpriteRenderer>(); }
    // Both are added on first use; the collider then fits the sprite.
    BoxCollider& collider() const;
    AnswerManagers& answer() const;

    Prop Named(std::string name) const;
    Prop In(const ObjectRef& group) const;
    Prop Turned(float degrees) const;
    Prop Flipped() const;
    Prop Hidden() const;
    Prop AtOrder(int sortingOrder) const;

    Prop Pickable() const;
    Prop Draggable() const;
    // Letting it go is wrong, and it jumps back.
    Prop Returning() const;
    // A tap on it is a wrong answer, unless a script has changed that.
    Prop Wrong() const;
    Prop Right() const;

private:
    SceneObject* _object;
};

} // namespace mirvel::teaser
