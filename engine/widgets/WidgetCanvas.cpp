#include "engine/widgets/WidgetCanvas.h"

#include "engine/graphics/Canvas.h"

namespace mirvel::widgets {
namespace {

Weak<Widget> selectedWidget;

// A canvas further down the tree is a layer of its own.
bool BelongsToParentCanvas(const SceneObject& child) {
    return child.activeSelf() && !child.Get<WidgetCanvas>();
}

void DrawTree(Canvas& canvas, const SceneObject& object) {
    std::vector<Drawable*> own;
    for (const auto& behaviour : object.behaviours()) {
        if (auto* drawable = dynamic_cast<Drawable*>(behaviour.get()))
            own.push_back(drawable);
    }
    DrawSorted(canvas, std::move(own));

    const CanvasScope scope(canvas);
    if (const Widget* widget = object.Get<Widget>(); widget && widget->clipsChildren)
        canvas.ClipRect(widget->screenRect());
    for (const SceneObject* child : object.children()) {
        if (BelongsToParentCanvas(*child))
            DrawTree(canvas, *child);
    }
}

Widget* HitTree(const SceneObject& object, Vec2 point) {
    Widget* widget = object.Get<Widget>();
    if (widget && widget->clipsChildren && !widget->Contains(point))
        return nullptr;
    for (int index = object.childCount() - 1; index >= 0; --index) {
        if (Widget* hit = BelongsToParentCanvas(object.child(index)) ? HitTree(object.child(index), point) : nullptr)
            return hit;
    }
    return widget && widget->takesPointer && widget->isActiveAndEnabled() && widget->Contains(point) ? widget : nullptr;
}

std::vector<Weak<Widget>> WithAncestors(const Widget* widget) {
    std::vector<Weak<Widget>> chain;
    for (const SceneObject* object = widget ? &widget->object() : nullptr; object; object = object->parent()) {
        if (Widget* member = object->Get<Widget>())
            chain.emplace_back(member);
    }
    return chain;
}

} // namespace

class WidgetCanvas::Sheet final : public Layer {
public:
    explicit Sheet(WidgetCanvas& root) : Layer(root._order), _root(root) {}

    void Draw(Canvas& canvas) override {
        canvas.Transform(Screen::FLIP_Y);
        DrawTree(canvas, _root.object());
    }

    bool Takes(Vec2 position) override { return _root.HitTest(Screen::FlipY(position)); }
    void OnPointer(const PointerEvent& event) override { _root.Route(event); }
    bool OnKey(Key key) override { return HoldsSelection() && selected()->OnKey(key); }
    bool OnText(std::string_view text) override { return HoldsSelection() && selected()->OnText(text); }

    WidgetCanvas& root() const { return _root; }

private:
    bool HoldsSelection() const {
        return selected() && selected()->isActiveAndEnabled() &&
               selected()->object().GetInParents<WidgetCanvas>() == &_root;
    }

    WidgetCanvas& _root;
};

WidgetCanvas& WidgetCanvas::Create(std::string name, int order, SceneObject* parent) {
    return SceneObject::Create(std::move(name), parent).Add<WidgetCanvas>(order);
}

WidgetCanvas* WidgetCanvas::At(Vec2 screenPoint) {
    const auto* sheet = dynamic_cast<Sheet*>(Layer::At(Screen::FlipY(screenPoint)));
    return sheet ? &sheet->root() : nullptr;
}

Widget* WidgetCanvas::selected() {
    return selectedWidget;
}

float WidgetCanvas::scaleFactor() const {
    const Vec2 ratio = Screen::SIZE / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

Widget* WidgetCanvas::HitTest(Vec2 screenPoint) const {
    return HitTree(object(), screenPoint);
}

Rect WidgetCanvas::rect() const {
    const Vec2 extent = Screen::SIZE / scaleFactor();
    return Rect::At(-extent / 2.0f, extent);
}

Affine WidgetCanvas::Space(const Affine&) const {
    return Affine::Translation(Screen::SIZE / 2.0f) * Affine::Scaling(Vec2(scaleFactor()));
}

void WidgetCanvas::OnEnable() {
    _layer = std::make_unique<Sheet>(*this);
}

// A handler may hide the canvas while the sheet is calling it; the sheet touches nothing of its own after that.
void WidgetCanvas::OnDisable() {
    _layer.reset();
    _pressed.clear();
}

void WidgetCanvas::Route(const PointerEvent& event) {
    const Vec2 point = _touch.position = Screen::FlipY(event.position);
    switch (event.kind) {
        case PointerEvent::Kind::Press:
            BeginTouch(point);
            return Tell(_pressed, &Widget::OnPress, &Widget::onPress);
        case PointerEvent::Kind::Move:
            return Tell(_pressed, &Widget::OnDrag, &Widget::onDrag);
        case PointerEvent::Kind::Release:
            return Tell(std::exchange(_pressed, {}), &Widget::OnRelease, &Widget::onRelease);
        case PointerEvent::Kind::Wheel:
            for (Widget* widget : WithAncestors(HitTest(point)))
                widget->OnWheel(event.wheel);
    }
}

void WidgetCanvas::BeginTouch(Vec2 point) {
    _touch = {.start = point, .position = point};
    _pressed = WithAncestors(HitTest(point));
    const auto selectable = std::ranges::find_if(_pressed, [](const Widget* widget) { return widget->isSelectable(); });
    selectedWidget = selectable == _pressed.end() ? Weak<Widget>() : *selectable;
}

void WidgetCanvas::Tell(std::vector<Weak<Widget>> chain, void (Widget::*hook)(Touch&), Signal<Vec2> Widget::*signal) {
    for (Widget* widget : chain) {
        if (!widget || !widget->isActiveAndEnabled())
            continue;
        (widget->*hook)(_touch);
        (widget->*signal).Emit(_touch.position);
    }
}

} // namespace mirvel::widgets
