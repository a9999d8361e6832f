#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/graphics/Palette.h"
#include "engine/scene/Drawable.h"

namespace mirvel {

// A tapering streak along the way its object has lately moved. Disabling it forgets that way.
class Trail : public Drawable {
public:
    float seconds = 0.3f; // How long a point of the way lasts.
    // At the head, in world units (screen units inside the UI). The object's scale does not apply.
    float width = 1;
    float widthMultiplier = 1;
    Paint paint = Color::White();

    void Clear() { _points.clear(); }
    void Draw(Canvas& canvas) override;

protected:
    void OnUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 position;
        double time;
    };

    std::deque<Point> _points; // Oldest first.
};

} // namespace mirvel
