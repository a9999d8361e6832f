#include "engine/scene/HostedObject.h"

#include "engine/graphics/Canvas.h"
#include "engine/loop/Layer.h"
#include "engine/scene/Drawable.h"

namespace mirvel {
namespace {

constexpr Affine TURN_Y_DOWN{{1, 0}, {0, -1}};

} // namespace

// The hosted object's parent, which stands where the holder is.
class HostedObject::Mount final : public Behaviour, public Anchor {
public:
    Affine Space(const Affine&) const override { return Screen::FLIP_Y * holderToScreen * TURN_Y_DOWN; }

    Affine holderToScreen;
};

HostedObject::HostedObject(SceneObject& object) : _object(&object) {
    SceneObject& root = SceneObject::Create("Host");
    root.MakePersistent();
    _mount = &root.Add<Mount>();
    object.SetParent(&root);
}

HostedObject::~HostedObject() {
    if (_mount)
        _mount->object().Destroy();
}

void HostedObject::Place(const Affine& holderToScreen) {
    if (_mount)
        _mount->holderToScreen = holderToScreen;
}

void HostedObject::Draw(Canvas& canvas) const {
    if (!_mount || !_mount->holderToScreen.IsInvertible())
        return;
    const CanvasScope scope(canvas);
    canvas.Transform(_mount->holderToScreen.Inverse() * Screen::FLIP_Y);
    DrawSorted(canvas, _mount->object().GetAllInChildren<Drawable>());
}

} // namespace mirvel
