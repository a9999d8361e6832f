#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/graphics/Palette.h"
#include "engine/loop/Layer.h"
#include "engine/scene/Behaviour.h"

namespace mirvel {

// An orthographic view of the world, centred on its object. While enabled and active it is a layer of the screen.
// Screen points have y up, as in Input::pointer().
class Camera : public Behaviour {
public:
    // Seen only by a camera that asks for it: for what must not show in a scene that is loaded on top.
    static constexpr int PRIVATE_LAYER = 31;

    // The order is that of its layer; the toolkit's is Layer::TOOLKIT_ORDER.
    explicit Camera(int order = 0) : _order(order) {}

    // The highest camera that is showing and marked as main, or null.
    static Camera* main();

    float orthographicSize = 5; // Half of the height it shows, in world units.
    std::optional<Paint> background;
    uint32_t cullingMask = ~(1u << PRIVATE_LAYER); // A bit for each object layer it sees.
    bool isMain = true;

    float pixelsPerUnit() const { return Screen::HEIGHT / (2 * orthographicSize); }
    Vec2 WorldToScreen(Vec2 world) const { return View()(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse()(screen); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Sheet;

    Affine View() const;
    void Draw(Canvas& canvas) const;

    int _order;
    std::unique_ptr<Layer> _layer;
};

} // namespace mirvel
