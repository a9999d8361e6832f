/*
 * Builds outlines from lines and cubic curves and tests points against them. Verbs and points are
 * kept in two parallel lists: a verb says how many points to take next, so the builders must add
 * to both in step. The ready-made shapes go through AddArc or Polyline, which use the same LineTo
 * and CurveTo as callers do. Contains walks the verbs again and flattens the curves as it goes.
 */
#include "engine/graphics/Path.h"

#include <utility>

namespace mirvel {
namespace {

constexpr float QUARTER_TURN_DEGREES = 90;
constexpr float FULL_TURN_DEGREES = 360;
constexpr int STEPS_PER_CURVE = 12; // When a curve is flattened for a hit test.

// On the unit circle, clockwise from the top.
Vec2 Heading(float degrees) {
    return Rotate({0, -1}, degrees);
}

// Continues the path along an ellipse, one cubic for each quarter turn or less.
void AddArc(Path& path, Vec2 center, Vec2 radii, float fromDegrees, float toDegrees) {
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / QUARTER_TURN_DEGREES)));
    const float step = (toDegrees - fromDegrees) / pieces;
    // The handle length that makes a cubic follow a circular arc: about 0.552 for a quarter turn.
    // It is negative for a negative step, so the handles also point the right way anticlockwise.
    const float handle = 4.0f / 3 * std::tan(Radians(step) / 4);
    // Starts the path if it is empty and otherwise draws a straight line to the arc. These lines
    // become the sides of a rounded rectangle and the first edge of a pie.
    path.LineTo(center + radii * Heading(fromDegrees));
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 start = Heading(fromDegrees + step * piece);
        const Vec2 end = Heading(fromDegrees + step * (piece + 1));
        // (-y, x) is the heading a quarter turn further on, which is the direction of travel along
        // the circle. The radii stretch it to the ellipse afterwards.
        path.CurveTo(center + radii * (start + handle * Vec2(-start.y, start.x)),
                     center + radii * (end - handle * Vec2(-end.y, end.x)), center + radii * end);
    }
}

Vec2 PointOnCurve(Vec2 start, const Vec2* controls, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * controls[0] + 3 * u * t * t * controls[1] + t * t * t * controls[2];
}

// Whether the edge crosses the ray that goes right from the point.
bool CrossesRay(Vec2 from, Vec2 to, Vec2 point) {
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

} // namespace

Path Path::Rectangle(const Rect& rect, float cornerRadius) {
    // Half the shorter side is the most that fits: a 10 by 4 rectangle with a radius of 5 gets 2.
    const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const Rect inner = rect.Grown(-std::max(radius, 0.0f));
    // The centres of the corner arcs, clockwise from the top right to match arcs that start at the
    // top. Without a radius they are the corners themselves.
    const Vec2 corners[] = {
        {inner.right(), inner.y}, {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, inner.origin()};
    if (radius <= 0)
        return Polygon(corners);
    Path path;
    float degrees = 0;
    for (const Vec2 corner : corners) {
        AddArc(path, corner, Vec2(radius), degrees, degrees + QUARTER_TURN_DEGREES);
        degrees += QUARTER_TURN_DEGREES;
    }
    return std::move(path.Close());
}

Path Path::Ellipse(const Rect& rect) {
    Path path;
    AddArc(path, rect.center(), rect.size() / 2.0f, 0, FULL_TURN_DEGREES);
    return std::move(path.Close());
}

Path Path::Circle(Vec2 center, float radius) {
    return Ellipse(Rect::At(center, {0, 0}).Grown(radius));
}

Path Path::Polygon(std::span<const Vec2> corners) {
    return std::move(Polyline(corners).Close());
}

Path Path::Polyline(std::span<const Vec2> points) {
    Path path;
    for (const Vec2 point : points)
        path.LineTo(point);
    return path;
}

Path Path::Pie(const Rect& rect, float fromDegrees, float toDegrees) {
    // A full turn drawn as a slice would show a line to the centre. Written as a negation, so that
    // a sweep that is not a number ends up here too.
    if (!(std::abs(toDegrees - fromDegrees) < FULL_TURN_DEGREES))
        return Ellipse(rect);
    Path path;
    AddArc(path.MoveTo(rect.center()), rect.center(), rect.size() / 2.0f, fromDegrees, toDegrees);
    return std::move(path.Close());
}

Path& Path::MoveTo(Vec2 point) {
    _verbs.push_back(Verb::Move);
    _points.push_back(point);
    return *this;
}

Path& Path::LineTo(Vec2 point) {
    // A contour has to begin with a Move, so the first point of an empty path becomes one.
    _verbs.push_back(empty() ? Verb::Move : Verb::Line);
    _points.push_back(point);
    return *this;
}

Path& Path::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    if (empty())
        MoveTo(control1);
    _verbs.push_back(Verb::Curve);
    _points.insert(_points.end(), {control1, control2, end});
    return *this;
}

Path& Path::Close() {
    if (!empty())
        _verbs.push_back(Verb::Close);
    return *this;
}

Path& Path::Append(const Path& other) {
    _verbs.insert(_verbs.end(), other._verbs.begin(), other._verbs.end());
    _points.insert(_points.end(), other._points.begin(), other._points.end());
    return *this;
}

Path Path::Transformed(const Affine& transform) const {
    Path path = *this;
    // Moving the control points is enough, since an affine map of a cubic is the cubic of the
    // mapped points.
    for (Vec2& point : path._points)
        point = transform(point);
    return path;
}

Rect Path::Bounds() const {
    if (empty())
        return {};
    Vec2 least = _points.front();
    Vec2 most = least;
    // Control points count too, so the result can be larger than the curve but never cuts it off.
    for (const Vec2 point : _points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return Rect::Between(least, most);
}

bool Path::Contains(Vec2 point) const {
    bool inside = false;
    Vec2 start{0, 0};
    Vec2 pen{0, 0};
    // Each piece that crosses the ray flips the answer, which is the even-odd rule. The exchange
    // hands over the old pen position and moves the pen in one step.
    const auto walkTo = [&](Vec2 to) { inside ^= CrossesRay(std::exchange(pen, to), to, point); };
    const Vec2* next = _points.data();
    for (const Verb verb : _verbs) {
        if (verb == Verb::Line) {
            walkTo(*next++);
        } else if (verb == Verb::Curve) {
            // The pen moves with every step, while the curve must be computed from where it began.
            const Vec2 from = pen;
            for (int step = 1; step <= STEPS_PER_CURVE; ++step)
                walkTo(PointOnCurve(from, next, static_cast<float>(step) / STEPS_PER_CURVE));
            next += 3;
        } else {
            // Move and Close both end a contour, and an open one is closed as filling would do.
            // After a Close the pen is already at the start, so the extra edge has no length and
            // crosses nothing.
            walkTo(start);
            if (verb == Verb::Move)
                start = pen = *next++;
        }
    }
    // The last contour may have no Close.
    walkTo(start);
    return inside;
}

} // namespace mirvel
