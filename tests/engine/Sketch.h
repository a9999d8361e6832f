#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/loop/Layer.h"

namespace mirvel {

// A layer that draws whatever a test gives it.
class Sketch final : public Layer {
public:
    explicit Sketch(std::function<void(Canvas&)> drawing) : Layer(0), draw(std::move(drawing)) {}
    void Draw(Canvas& canvas) override { draw(canvas); }

    std::function<void(Canvas&)> draw;
};

// The greatest difference in any channel between two pictures of the same size.
inline int GreatestDifference(const Renderer& one, const Renderer& other) {
    const auto ours = std::as_bytes(one.pixels());
    const auto theirs = std::as_bytes(other.pixels());
    int greatest = 0;
    for (size_t index = 0; index < ours.size(); ++index)
        greatest = std::max(greatest, std::abs(static_cast<int>(ours[index]) - static_cast<int>(theirs[index])));
    return greatest;
}

} // namespace mirvel
