#pragma once

#include "ui/toolkit/core/Element.h"

namespace mirvel {

enum class ScrollAxis { Horizontal, Vertical };

// Scrolls the children of the component that owns it: by finger, with inertia and a springy end, and by wheel.
class ScrollPane : public Owner {
public:
    ScrollPane(Component& view, ScrollAxis axis);

    // How far the content is scrolled, from 0 to range() when at rest.
    Vec2 position() const;
    ScrollAxis axis() const { return _axis; }
    float distance() const { return _distance; }
    float range() const;
    void ScrollTo(float distance, bool animated = false);
    // Scrolls as little as will show the box, which is in the children's space.
    void ScrollToView(const Rect& box, bool animated = false);
    bool IsInView(const Rect& box) const;
    void Wheel(float notches);
    // Pulls the position back into range after the content has changed.
    void Revalidate();
    void DrawIndicator(Canvas& canvas) const;

    bool touchEnabled = true;
    Signal<> onScroll, onScrollEnd;

private:
    void OnTouchBegin(UIEvent& event);
    void OnTouchMove(UIEvent& event);
    void OnTouchEnd();
    void Glide(float distance, float seconds);
    void SetDistance(float distance);
    float Along(Vec2 vector) const { return vector[ToInt(_axis)]; }

    Component& _view;
    ScrollAxis _axis;
    float _distance = 0;
    float _goal = 0;
    Tween _glide;

    bool _dragging = false;
    float _grabFinger = 0;
    float _grabDistance = 0;
    float _speed = 0; // Units a second.
    double _lastMoveTime = 0;
};

} // namespace mirvel
