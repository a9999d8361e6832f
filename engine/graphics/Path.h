#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace mirvel {

// An outline of straight and curved pieces, to fill, stroke or clip by. Filling uses the even-odd rule.
class Path {
public:
    enum class Verb : uint8_t { Move, Line, Curve, Close }; // A curve takes three points, Close none.

    static Path Rectangle(const Rect& rect, float cornerRadius = 0);
    static Path Ellipse(const Rect& rect);
    static Path Circle(Vec2 center, float radius);
    static Path Polygon(std::span<const Vec2> corners);
    static Path Polyline(std::span<const Vec2> points);
    // A slice of the ellipse; degrees run clockwise from the top.
    static Path Pie(const Rect& rect, float fromDegrees, float toDegrees);

    Path& MoveTo(Vec2 point);
    Path& LineTo(Vec2 point);
    Path& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    Path& Close();
    Path& Append(const Path& other);

    Path Transformed(const Affine& transform) const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool empty() const { return _verbs.empty(); }
    const std::vector<Verb>& verbs() const { return _verbs; }
    const std::vector<Vec2>& points() const { return _points; }
    bool operator==(const Path&) const = default;

private:
    std::vector<Verb> _verbs;
    std::vector<Vec2> _points;
};

} // namespace mirvel
