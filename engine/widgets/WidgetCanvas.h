#pragma once

#include <memory>
#include <vector>

#include "engine/loop/Layer.h"
#include "engine/widgets/Widget.h"

namespace mirvel::widgets {

// The root of a tree of widgets: a layer that covers the screen, wherever its object lies in the scene.
// It draws every Drawable below it in the order of the tree, and routes the pointer and the keys.
//
//   SceneObject& page = WidgetCanvas::Create("Canvas", order).object();
//   auto& play = Create<Button>(page, "Play", {.position = {0, 120}, .size = {400, 96}, .anchor = BOTTOM});
//   play.AddLabel("Play");
//   play.onClick.Add({this, &Menu::OnPlay});
class WidgetCanvas : public Widget {
public:
    // The order is that of its layer; the toolkit's is Layer::TOOLKIT_ORDER.
    static WidgetCanvas& Create(std::string name, int order, SceneObject* parent = nullptr);
    explicit WidgetCanvas(int order) : _order(order) {}

    // Whether a press at this point (y up) would go to a widget of any canvas.
    static bool IsOverWidget(Vec2 screenPoint) { return At(screenPoint) != nullptr; }
    // The canvas that a press at this point (y up) would go to, or null when another layer or none takes it.
    static WidgetCanvas* At(Vec2 screenPoint);
    // The button or field that was pressed last; a press on any other widget clears it.
    static Widget* selected();

    // The canvas is scaled so that this size fills the screen's width (match 0) or its height (match 1).
    Vec2 referenceResolution = Screen::SIZE;
    float matchWidthOrHeight = 0;
    float scaleFactor() const;

    // The topmost widget that takes the pointer at this point (y up), or null.
    Widget* HitTest(Vec2 screenPoint) const;

    Rect rect() const override;
    Affine Space(const Affine& parentToWorld) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Sheet;

    void Route(const PointerEvent& event);
    void BeginTouch(Vec2 point);
    void Tell(std::vector<Weak<Widget>> chain, void (Widget::*hook)(Touch&), Signal<Vec2> Widget::*signal);

    int _order;
    std::unique_ptr<Layer> _layer;
    Touch _touch;
    std::vector<Weak<Widget>> _pressed; // The widget under the press, then its ancestors.
};

} // namespace mirvel::widgets
