#pragma once

#include "ui/toolkit/core/Element.h"

namespace mirvel {

// A flat shape filled with the element's colour. It takes touches inside its outline, even when it is clear.
class Graph : public Element {
public:
    enum class Shape { Empty, Rect, Ellipse, Polygon, Line };

    explicit Graph(Shape shape = Shape::Empty) : _shape(shape) {}

    void DrawRect(Vec2 size, Paint fill, float cornerRadius = 0);
    void DrawEllipse(Vec2 size, Paint fill);
    // Points are in the graph's own space, whatever its size; a polygon may be concave.
    void DrawPolygon(std::vector<Vec2> corners, Paint fill);
    void DrawLine(std::vector<Vec2> points, Paint ink, float thickness);
    void Clear() { _shape = Shape::Empty; }

    // The border of a rectangle or ellipse lies inside its box.
    void SetStroke(Paint stroke, float thickness);
    Path Outline() const;

    // Drawn after the shape, in the graph's space: how a graph holds an effect or a drawing made in code.
    Callback<void(Canvas&)> onDraw;

    void DrawContent(Canvas& canvas) override;
    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    Element* HitContent(Vec2 point) override;

private:
    Path OutlineIn(const Rect& box, float cornerRadius) const;
    void FillShifted(Canvas& canvas, Color color, float down) const;

    Shape _shape;
    std::vector<Vec2> _points;
    float _cornerRadius = 0;
    Paint _stroke;
    StrokeStyle _strokeStyle;
    // The solid lower edge of a card; without a colour of its own it is a darker fill.
    float _edgeDepth = 0;
    std::optional<Paint> _edge;
};

} // namespace mirvel
