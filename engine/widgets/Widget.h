#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace mirvel::widgets {

// Points of a box as shares of its size, with y up: for anchors and pivots.
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};

// Where a new widget goes in its parent's box.
struct Placement {
    Vec2 position{0, 0}; // Of the pivot, from the anchor.
    Vec2 size{0, 0};
    Vec2 anchor = CENTER;
    Vec2 pivot = CENTER;
    bool stretch = false; // It covers the parent, and `size` is added to the parent's.
};

inline constexpr Placement FILL{.stretch = true};

// One press, from finger down to finger up, in screen units with y up.
struct Touch {
    Vec2 start{};
    Vec2 position{};
    bool scrolling = false; // A scroll view has taken it, so it is no click.
    bool hasButton = false; // A button has taken it.
};

// A box on a WidgetCanvas, and the base of every widget; an object carries at most one. The object's localPosition
// is the pivot's offset from the anchors, and its position() is in screen units with y up. Later siblings are on top.
class Widget : public Drawable, public Anchor {
public:
    // Where the two anchors differ, the box stretches with its parent and `size` is added to that stretch.
    Vec2 anchorMin = CENTER;
    Vec2 anchorMax = CENTER;
    Vec2 pivot = CENTER;
    Vec2 size{0, 0};

    bool takesPointer = false;
    bool clipsChildren = false;

    // With the pointer's position. The widget that was pressed hears first, then each of its ancestors.
    Signal<Vec2> onPress;
    Signal<Vec2> onDrag;
    Signal<Vec2> onRelease;

    void Place(const Placement& placement);
    // In the object's own space, whose origin is the pivot; x and y are its lower left corner.
    virtual Rect rect() const;
    Rect screenRect() const { return object().localToWorld().Bounds(rect()); }
    bool Contains(Vec2 screenPoint) const;

    Affine Space(const Affine& parentToWorld) const override;
    void Draw(Canvas& canvas) final;

protected:
    friend class WidgetCanvas;

    // The canvas has y down here, and the box begins at (0, 0).
    virtual void DrawBox(Canvas&, const Rect& /*box*/) {}
    virtual void OnPress(Touch&) {}
    virtual void OnDrag(Touch&) {}
    virtual void OnRelease(Touch&) {}
    virtual void OnWheel(float /*notches*/) {}
    // For the selected widget; true swallows the input.
    virtual bool OnKey(Key) { return false; }
    virtual bool OnText(std::string_view) { return false; }
    virtual bool isSelectable() const { return false; }

private:
    Rect ParentRect() const;
};

// Makes a child object that carries a widget.
template <class T = Widget>
T& Create(SceneObject& parent, std::string name, const Placement& placement = {}) {
    T& widget = parent.CreateChild(std::move(name)).Add<T>();
    widget.Place(placement);
    return widget;
}

} // namespace mirvel::widgets
