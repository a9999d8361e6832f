#pragma once

#include "engine/widgets/Widget.h"

namespace mirvel::widgets {

// A window onto taller content, scrolled up and down by dragging, with inertia, and by the wheel.
class ScrollView : public Widget {
public:
    ScrollView();

    // A child widget; the view pins it to its top and moves it.
    void SetContent(Widget& content);
    Widget* content() const { return _content; }

    // 1 at the top, 0 at the bottom. It holds when the content's height changes.
    float verticalPosition() const { return _position; }
    void SetVerticalPosition(float position);
    // How much of the content shows, up to 1.
    float visibleShare() const;

protected:
    void OnUpdate() override;
    void OnPress(Touch& touch) override;
    void OnDrag(Touch& touch) override;
    void OnRelease(Touch& touch) override;
    void OnWheel(float notches) override;

private:
    float HiddenHeight() const;
    void ScrollBy(float distance);
    void PlaceContent();

    Weak<Widget> _content;
    float _position = 1;
    float _velocity = 0; // Units a second; positive moves the content up.
    float _draggedThisFrame = 0;
    float _lastTouchY = 0;
    bool _held = false;
};

} // namespace mirvel::widgets
