#include "engine/physics/BoxCollider.h"

#include <utility>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {
namespace {

constinit std::vector<BoxCollider*> enabledColliders;

} // namespace

std::vector<BoxCollider*> BoxCollider::AllAt(Vec2 point, uint32_t layerMask) {
    std::vector<BoxCollider*> hits;
    for (BoxCollider* collider : enabledColliders) {
        if ((layerMask >> collider->object().layer & 1) && collider->Contains(point))
            hits.push_back(collider);
    }
    return hits;
}

const std::vector<BoxCollider*>& BoxCollider::all() {
    return enabledColliders;
}

bool BoxCollider::Contains(Vec2 point) const {
    const Affine toWorld = object().localToWorld();
    return toWorld.IsInvertible() && Rect::At(-size / 2.0f, size).Contains(toWorld.Inverse()(point));
}

void BoxCollider::OnEnable() {
    enabledColliders.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(enabledColliders, this);
    _pressed = false;
}

void BoxCollider::OnUpdate() {
    if (Input::pointerPressed()) {
        const Camera* camera = Camera::main();
        const bool isCovered = Layer::At(Screen::FlipY(Input::pointer())) != nullptr;
        _pressed = camera && !isCovered && Contains(camera->ScreenToWorld(Input::pointer()));
        if (_pressed)
            onPress.Emit();
    }
    if (Input::pointerReleased() && std::exchange(_pressed, false))
        onRelease.Emit();
}

} // namespace mirvel
