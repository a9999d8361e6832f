#pragma once

#include "engine/scene/Drawable.h"
#include "games/one_stroke/curve/CurveAtlas.h"
#include "games/one_stroke/model/curve/Curve.h"

namespace mirvel::one_stroke {

// Shows a link, or the part of it that has been drawn, in its object's space.
class CurveRenderer : public Drawable {
public:
    // From the start, which is the far end when reversed, up to t. A Bezier curve shows whole samples only.
    void SetCurve(const Curve& curve, double t = 1, bool isReverse = false);

    void Draw(Canvas& canvas) override;

    int smoothness = 5; // Samples per level unit.
    Ribbon ribbon;
    // A link that keeps its shape is painted from a raster of its line; the one under the finger is stroked afresh.
    bool isStill = false;

private:
    void SetSegment2d(const Segment& segment2d, double t, bool isReverse);
    void SetBezierCurve2d(const Curve& bezierCurve2, double t, bool isReverse);

    std::vector<Vec2> _positions;
    Picture::Ref _look; // Of the positions and the ribbon it was made with.
    Ribbon _lookRibbon;
};

} // namespace mirvel::one_stroke
