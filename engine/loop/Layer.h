#pragma once

#include <vector>

#include "engine/core/Owner.h"
#include "engine/input/Input.h"

namespace mirvel {

class Canvas;

// The screen is always this many units, whatever the size of the window that shows it.
struct Screen {
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 1136;
    static constexpr Vec2 SIZE{WIDTH, HEIGHT};

    // Between y up (scenes, polling) and y down (layers, the toolkit), either way.
    static constexpr Vec2 FlipY(Vec2 point) { return {point.x, HEIGHT - point.y}; }
    static constexpr Affine FLIP_Y{{1, 0}, {0, -1}, {0, HEIGHT}};
};

// One sheet of the screen: a camera's view, a canvas of widgets, the toolkit's root, the host's cards.
// A layer is on the screen from its construction until it is disposed or destroyed. Positions have y down.
class Layer : public Owner {
public:
    static constexpr int TOOLKIT_ORDER = 1000;
    static constexpr int HOST_ORDER = 1000000;

    explicit Layer(int order);
    ~Layer() override;

    // Higher layers are drawn later and asked first; among equals the newer is the higher.
    int order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    virtual void Draw(Canvas& canvas) = 0;

    // A press goes to the highest layer that takes its position, and so do that press's moves and its release.
    // Wheel events and moves without a press go to the layer that takes theirs.
    virtual bool Takes(Vec2 /*position*/) { return false; }
    virtual void OnPointer(const PointerEvent&) {}

    // True swallows the key: neither lower layers nor polling see it.
    virtual bool OnKey(Key) { return false; }
    virtual bool OnText(std::string_view /*text*/) { return false; }

    // The layer that would take a press here, or null.
    static Layer* At(Vec2 position);
    // Lowest first.
    static std::vector<Weak<Layer>> All();

private:
    int _order;
};

} // namespace mirvel
