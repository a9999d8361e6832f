#pragma once

#include <functional>

#include "engine/graphics/Canvas.h"
#include "engine/loop/Layer.h"

namespace mirvel {

// A layer that draws whatever a test gives it.
class Sketch final : public Layer {
public:
    explicit Sketch(std::function<void(Canvas&)> drawing) : Layer(0), draw(std::move(drawing)) {}
    void Draw(Canvas& canvas) override { draw(canvas); }

    std::function<void(Canvas&)> draw;
};

} // namespace mirvel
