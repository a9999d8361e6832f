#include "engine/widgets/Widget.h"

#include "engine/graphics/Canvas.h"

namespace mirvel::widgets {

void Widget::Place(const Placement& placement) {
    anchorMin = placement.stretch ? BOTTOM_LEFT : placement.anchor;
    anchorMax = placement.stretch ? TOP_RIGHT : placement.anchor;
    pivot = placement.pivot;
    size = placement.size;
    object().localPosition = placement.position;
}

Rect Widget::rect() const {
    const Vec2 stretch = anchorMin == anchorMax ? Vec2(0) : (anchorMax - anchorMin) * ParentRect().size();
    return Rect::At(-pivot * (stretch + size), stretch + size);
}

bool Widget::Contains(Vec2 screenPoint) const {
    const Affine toScreen = object().localToWorld();
    return toScreen.IsInvertible() && rect().Contains(toScreen.Inverse()(screenPoint));
}

Affine Widget::Space(const Affine& parentToWorld) const {
    const Rect parent = ParentRect();
    return parentToWorld * Affine::Translation(parent.origin() + parent.size() * glm::mix(anchorMin, anchorMax, pivot));
}

void Widget::Draw(Canvas& canvas) {
    const Rect own = rect();
    const Affine fromTopLeft{{1, 0}, {0, -1}, {own.x, own.y + own.height}};
    canvas.Transform(object().localToWorld() * fromTopLeft);
    DrawBox(canvas, Rect::At({0, 0}, own.size()));
}

// A parent that is no widget counts as a point.
Rect Widget::ParentRect() const {
    const Widget* parent = object().parent() ? object().parent()->Get<Widget>() : nullptr;
    return parent ? parent->rect() : Rect();
}

} // namespace mirvel::widgets
