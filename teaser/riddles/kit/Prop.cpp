/*
 * Each setter changes the sprite object behind the handle at once and returns a copy of the
 * handle, so calls can be chained. The answer settings go through answer(), which first calls
 * Pickable(), so a prop that is Draggable, Returning, Wrong or Right has a collider too.
 */
#include "teaser/riddles/kit/Prop.h"

namespace mirvel::teaser {
namespace {

constexpr float SMALLEST_TARGET = 0.7f;

} // namespace

BoxCollider& Prop::collider() const {
    if (!_object->Get<BoxCollider>())
        _object->Add<BoxCollider>(glm::max(sprite().sprite.size(), SMALLEST_TARGET));
    return *_object->Get<BoxCollider>();
}

AnswerManagers& Prop::answer() const {
    Pickable();
    AnswerManagers* answer = _object->Get<AnswerManagers>();
    return answer ? *answer : _object->Add<AnswerManagers>();
}

Prop Prop::Named(std::string name) const {
    _object->name = std::move(name);
    return *this;
}

Prop Prop::In(const ObjectRef& group) const {
    // A new parent can shift the object, so its position is read before the change and restored
    // after it.
    const Vec2 position = _object->position();
    _object->SetParent(group);
    _object->SetPosition(position);
    return *this;
}

Prop Prop::Turned(float degrees) const {
    _object->localRotation = degrees;
    return *this;
}

Prop Prop::Flipped() const {
    sprite().flipX = true;
    return *this;
}

Prop Prop::Hidden() const {
    _object->SetActive(false);
    return *this;
}

Prop Prop::AtOrder(int sortingOrder) const {
    sprite().sortingOrder = sortingOrder;
    return *this;
}

Prop Prop::Pickable() const {
    collider();
    return *this;
}

Prop Prop::Draggable() const {
    answer()._canDrag = true;
    return *this;
}

Prop Prop::Returning() const {
    answer()._isSavePos = true;
    return *this;
}

Prop Prop::Wrong() const {
    answer()._canCheck = true;
    return *this;
}

Prop Prop::Right() const {
    answer()._canCheck = answer()._isRight = true;
    return *this;
}

} // namespace mirvel::teaser
