#pragma once

#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Drawable.h"

namespace mirvel {

// Shows a line through points of the world.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    Color color = Color::White();

    void Draw(Canvas& canvas) override { canvas.Stroke(Path::Polyline(points), color, {.width = width}); }
};

} // namespace mirvel
