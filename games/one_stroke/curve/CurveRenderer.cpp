/*
 * Turns a curve, up to a parameter, into points and paints them as one polyline. Setting a curve
 * drops the cached raster; a still link then makes it once and reuses it until its curve or ribbon
 * changes.
 */
#include "games/one_stroke/curve/CurveRenderer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace mirvel::one_stroke {
namespace {

// Keeps the sample at t itself when rounding puts it slightly beyond.
constexpr double T_TOLERANCE = 1e-6;

} // namespace

void CurveRenderer::SetCurve(const Curve& curve, double t, bool isReverse) {
    if (curve.isBezier())
        SetBezierCurve2d(curve, t, isReverse);
    else
        SetSegment2d(curve.chord(), t, isReverse);
}

void CurveRenderer::SetSegment2d(const Segment& segment2d, double t, bool isReverse) {
    _look = nullptr;
    _positions = {isReverse ? segment2d.to : segment2d.from, segment2d.At(t)};
}

void CurveRenderer::SetBezierCurve2d(const Curve& bezierCurve2, double t, bool isReverse) {
    const int steps = bezierCurve2.StepCount(smoothness);
    _look = nullptr;
    _positions.clear();
    // With 10 steps and t = 0.35 this keeps u = 0 to 0.3 or, reversed, u = 1 down to 0.4.
    for (int step = 0; step <= steps; ++step) {
        const double u = static_cast<double>(isReverse ? steps - step : step) / steps;
        if (isReverse ? u >= t - T_TOLERANCE : u <= t + T_TOLERANCE)
            _positions.emplace_back(bezierCurve2.At(u));
    }
}

void CurveRenderer::Draw(Canvas& canvas) {
    canvas.Transform(object().localToWorld());
    const Path line = Path::Polyline(_positions);
    // Round caps would lengthen each dash into the gaps.
    const bool roundCaps = ribbon.dash == 0;
    if (!isStill)
        return canvas.Stroke(line, ribbon.ink.color(),
                             {.width = ribbon.width, .roundCaps = roundCaps, .dash = ribbon.dash});
    if (!_look || _lookRibbon != ribbon) {
        _look = Picture::Stroked(line, ribbon.ink, ribbon.width, roundCaps, ribbon.dash);
        _lookRibbon = ribbon;
    }
    canvas.DrawPicture(_look, line.Bounds().Grown(ribbon.width));
}

} // namespace mirvel::one_stroke
