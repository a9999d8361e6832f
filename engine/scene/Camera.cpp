#include "engine/scene/Camera.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {
namespace {

void CollectSeen(const SceneObject& object, uint32_t cullingMask, std::vector<Drawable*>& seen) {
    if (!object.activeSelf() || object.anchor())
        return;
    if (cullingMask >> object.layer & 1) {
        for (const auto& behaviour : object.behaviours()) {
            if (auto* drawable = dynamic_cast<Drawable*>(behaviour.get()))
                seen.push_back(drawable);
        }
    }
    for (int index = 0; index < object.childCount(); ++index)
        CollectSeen(object.child(index), cullingMask, seen);
}

} // namespace

class Camera::Sheet final : public Layer {
public:
    explicit Sheet(Camera& owner) : Layer(owner._order), camera(owner) {}
    void Draw(Canvas& canvas) override { camera.Draw(canvas); }

    Camera& camera;
};

Camera* Camera::main() {
    Camera* highest = nullptr;
    for (Layer* layer : Layer::All()) {
        if (const auto* sheet = dynamic_cast<Sheet*>(layer); sheet && sheet->camera.isMain)
            highest = &sheet->camera;
    }
    return highest;
}

void Camera::OnEnable() {
    _layer = std::make_unique<Sheet>(*this);
}

void Camera::OnDisable() {
    _layer.reset();
}

Affine Camera::View() const {
    return Affine::Translation(Screen::SIZE / 2.0f) * Affine::Scaling(Vec2(pixelsPerUnit())) *
           Affine::Translation(-object().position());
}

void Camera::Draw(Canvas& canvas) const {
    if (background)
        canvas.FillRect(Rect::At({0, 0}, Screen::SIZE), background->color());
    std::vector<Drawable*> seen;
    for (const SceneObject* root : SceneObject::Roots())
        CollectSeen(*root, cullingMask, seen);
    canvas.Transform(Screen::FLIP_Y * View());
    DrawSorted(canvas, std::move(seen));
}

} // namespace mirvel
