/*
 * Turns one element's touch signals into begin, move, action and end. State is reset at each
 * press, and a press that never moves emits nothing.
 */
#include "ui/toolkit/motion/SwipeGesture.h"

namespace mirvel {

SwipeGesture::SwipeGesture(Element& host) {
    host.onTouchBegin.Add({this, &SwipeGesture::OnTouchBegin});
    host.onTouchMove.Add({this, &SwipeGesture::OnTouchMove});
    host.onTouchEnd.Add({this, &SwipeGesture::OnTouchEnd});
}

void SwipeGesture::OnTouchBegin(UIEvent& event) {
    _pressed = enabled;
    _moved = _acted = false;
    _start = event.sender->RootToLocal(event.position);
    _delta = _travel = {};
}

void SwipeGesture::OnTouchMove(UIEvent& event) {
    if (!_pressed || !enabled)
        return;
    const Vec2 travel = event.sender->RootToLocal(event.position) - _start;
    // The exchange stores the new travel and yields the old: going from 30 to 50 gives a delta of
    // 20.
    _delta = travel - std::exchange(_travel, travel);
    // A listener may destroy the gesture.
    const Weak<SwipeGesture> self = this;
    if (!std::exchange(_moved, true))
        onBegin.Emit();
    if (self)
        onMove.Emit();
    if (self && std::max(std::abs(_travel.x), std::abs(_travel.y)) > actionDistance && !std::exchange(_acted, true))
        onAction.Emit();
}

void SwipeGesture::OnTouchEnd() {
    // Ends only what began, even if the gesture was disabled in between.
    if (std::exchange(_pressed, false) && _moved)
        onEnd.Emit();
}

} // namespace mirvel
