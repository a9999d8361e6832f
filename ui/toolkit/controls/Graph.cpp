/*
 * Stores the description of one shape and paints it when DrawContent runs; the Draw methods before
 * that only record. A filled shape is painted from back to front: lower edge, fill, border, then
 * whatever onDraw adds. A line is only stroked, with the element's colour as its ink. Ellipses and
 * polygons use the same outline for painting and for touches.
 */
#include "ui/toolkit/controls/Graph.h"

#include "ui/toolkit/core/PropertyTable.h"

namespace mirvel {
namespace {

constexpr float DEFAULT_EDGE_DEPTH = 6;
constexpr float EDGE_BRIGHTNESS = 0.82f;

// Reads x and y in turn, so 0, 0, 10, 5 gives (0, 0) and (10, 5). An odd count leaves a point
// without its y and is refused.
std::vector<Vec2> ReadPoints(PropertyValue value) {
    const std::vector<float> numbers = value.Floats();
    if (numbers.size() % 2 != 0)
        value.Refuse("a list of points");
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

// Limits a radius to half the shorter side: 30 in a box of 40 by 20 becomes 10. A negative one,
// which the border's inset can produce, becomes 0.
float FittedRadius(const Rect& box, float radius) {
    return std::max(0.0f, std::min({radius, box.width / 2, box.height / 2}));
}

} // namespace

void Graph::DrawRect(Vec2 size, Paint fill, float cornerRadius) {
    _shape = Shape::Rect;
    _cornerRadius = cornerRadius;
    SetColor(fill);
    SetSize(size);
}

void Graph::DrawEllipse(Vec2 size, Paint fill) {
    _shape = Shape::Ellipse;
    SetColor(fill);
    SetSize(size);
}

// The size stays as it was, since the corners are not scaled to it.
void Graph::DrawPolygon(std::vector<Vec2> corners, Paint fill) {
    _shape = Shape::Polygon;
    _points = std::move(corners);
    SetColor(fill);
}

void Graph::DrawLine(std::vector<Vec2> points, Paint ink, float thickness) {
    _shape = Shape::Line;
    _points = std::move(points);
    // Lines and borders share this width, so a later SetStroke also changes the thickness of a
    // line.
    _strokeStyle.width = thickness;
    SetColor(ink);
}

void Graph::SetStroke(Paint stroke, float thickness) {
    _stroke = stroke;
    _strokeStyle.width = thickness;
}

Path Graph::Outline() const {
    return OutlineIn(Rect::At({}, size()), _cornerRadius);
}

// Box and radius are parameters because the border follows a smaller outline than the fill.
// Polygons and lines ignore both and use their points.
Path Graph::OutlineIn(const Rect& box, float cornerRadius) const {
    switch (_shape) {
        case Shape::Rect:
            return Path::Rectangle(box, FittedRadius(box, cornerRadius));
        case Shape::Ellipse:
            return Path::Ellipse(box);
        case Shape::Polygon:
            return Path::Polygon(_points);
        case Shape::Line:
            return Path::Polyline(_points);
        default:
            return {};
    }
}

void Graph::FillShifted(Canvas& canvas, Color fill, float down) const {
    if (fill.a <= 0)
        return;
    const Rect box = Rect::At({0, down}, size());
    if (_shape != Shape::Rect)
        canvas.Fill(Outline().Transformed(Affine::Translation({0, down})), fill);
    else if (box.width > 0 && box.height > 0)
        canvas.FillRect(box, fill, FittedRadius(box, _cornerRadius));
}

void Graph::DrawContent(Canvas& canvas) {
    if (_shape == Shape::Line) {
        canvas.Stroke(Outline(), color().color(), _strokeStyle);
    } else if (_shape != Shape::Empty) {
        // The edge is painted first, so the fill covers all of it but the strip that sticks out
        // below. Without its own colour it is derived from the fill at each drawing and follows a
        // change of colour.
        if (_edgeDepth > 0)
            FillShifted(canvas, _edge.value_or(color().Darkened(EDGE_BRIGHTNESS)).color(), _edgeDepth);
        FillShifted(canvas, color().color(), 0);
        // A stroke lies half on each side of its path, so the path moves in by half the width.
        // With width 4, a box of 100 by 50 is stroked along 96 by 46 and a radius of 10 becomes 8,
        // which puts the outer rim on the box.
        const float inset = _strokeStyle.width / 2;
        if (const Color border = _stroke.color(); border.a > 0 && inset > 0)
            canvas.Stroke(OutlineIn(Rect::At({}, size()).Grown(-inset), _cornerRadius - inset), border, _strokeStyle);
    }
    onDraw(canvas);
}

// Lines take no touches.
Element* Graph::HitContent(Vec2 point) {
    if (_shape == Shape::Rect)
        return Element::HitContent(point);
    return _shape != Shape::Line && Outline().Contains(point) ? this : nullptr;
}

bool Graph::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<Graph> PROPERTIES{
        {"radius", [](auto& g, auto v) { g._cornerRadius = v.Float(); }},
        {"points", [](auto& g, auto v) { g._points = ReadPoints(v); }},
        {"stroke", [](auto& g, auto v) { g._stroke = v.Color(); }},
        {"strokeWidth", [](auto& g, auto v) { g._strokeStyle.width = v.Float(); }},
        {"dash", [](auto& g, auto v) { g._strokeStyle.dash = v.Float(); }},
        {"edgeDepth", [](auto& g, auto v) { g._edgeDepth = v.Float(); }},
        {"edge",
         [](auto& g, auto v) {
             // "dark" drops the edge's own colour, which brings back the darkened fill.
             g._edge = v.Text() == "dark" ? std::nullopt : std::optional(v.Color());
             // Naming an edge is enough to show one; a depth that is already set is kept.
             if (g._edgeDepth == 0)
                 g._edgeDepth = DEFAULT_EDGE_DEPTH;
         }},
    };
    return PROPERTIES.Set(*this, property, value) || Element::SetProperty(property, value);
}

} // namespace mirvel
