/*
 * Evaluates a link's shape by position and direction at t, and cuts it into samples. A straight
 * link stores its ends twice as handles, so one tangent formula serves both kinds. A Bezier
 * curve's length is the sum of the chords between its samples, so it comes out slightly short.
 */
#include "games/one_stroke/model/curve/Curve.h"

namespace mirvel::one_stroke {
namespace {

constexpr int LENGTH_STEPS = 64;
// A handle of no length has no direction of its own, so the tangent is taken this far inside.
constexpr double TANGENT_INSET = 1e-6;

} // namespace

Curve::Curve(Point from, Point to)
    : _controls{from, from, to, to}, _isBezier(false), _length(glm::distance(from, to)) {}

Curve::Curve(Point from, Point control1, Point control2, Point to)
    : _controls{from, control1, control2, to}, _isBezier(true) {
    // Samples calls At, which reads _controls and _isBezier, so both must be set by now.
    const std::vector<Point> samples = Samples(LENGTH_STEPS);
    for (size_t end = 1; end < samples.size(); ++end)
        _length += glm::distance(samples[end - 1], samples[end]);
}

Point Curve::At(double t) const {
    if (!_isBezier)
        return chord().At(t);
    const auto& [a, b, c, d] = _controls;
    const double s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

Point Curve::TangentAt(double t) const {
    const auto& [a, b, c, d] = _controls;
    t = std::clamp(t, TANGENT_INSET, 1 - TANGENT_INSET);
    const double s = 1 - t;
    const Point velocity = (b - a) * (s * s) + (c - b) * (2 * s * t) + (d - c) * (t * t);
    // A zero velocity, as when all four controls coincide, would normalise to NaN.
    return velocity == Point(0) ? Point(1, 0) : glm::normalize(velocity);
}

std::vector<Point> Curve::Samples(int steps) const {
    std::vector<Point> samples;
    for (int step = 0; step <= steps; ++step)
        samples.push_back(At(static_cast<double>(step) / steps));
    return samples;
}

} // namespace mirvel::one_stroke
