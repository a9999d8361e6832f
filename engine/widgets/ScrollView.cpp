#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/loop/Time.h"

namespace mirvel::widgets {
namespace {

constexpr float DRAG_THRESHOLD = 10; // Screen units.
constexpr float WHEEL_STEP = 90;
constexpr float FRICTION_PER_SECOND = 3.5f;
constexpr float RESTING_SPEED = 12;
constexpr float SPEED_SMOOTHING = 0.4f; // The share of a frame's own speed in the speed of the throw.

} // namespace

ScrollView::ScrollView() {
    takesPointer = true;
    clipsChildren = true;
}

void ScrollView::SetContent(Widget& content) {
    _content = &content;
    content.anchorMin.y = content.anchorMax.y = content.pivot.y = 1;
    PlaceContent();
}

void ScrollView::SetVerticalPosition(float position) {
    _position = Clamp01(position);
    _velocity = 0;
    PlaceContent();
}

float ScrollView::visibleShare() const {
    const float hidden = HiddenHeight();
    return hidden > 0 ? rect().height / (rect().height + hidden) : 1;
}

void ScrollView::OnUpdate() {
    const float seconds = Time::unscaledDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_held && seconds > 0) {
        _velocity = Lerp(_velocity, dragged / seconds, SPEED_SMOOTHING);
    } else if (std::abs(_velocity) > RESTING_SPEED) {
        ScrollBy(_velocity * seconds);
        _velocity *= std::exp(-FRICTION_PER_SECOND * seconds);
    }
    PlaceContent();
}

void ScrollView::OnPress(Touch&) {
    _held = true;
    _velocity = 0;
}

void ScrollView::OnDrag(Touch& touch) {
    const float y = object().localToWorld().Inverse()(touch.position).y;
    if (touch.scrolling) {
        _draggedThisFrame += y - _lastTouchY;
        ScrollBy(y - _lastTouchY);
    }
    touch.scrolling |= std::abs(touch.position.y - touch.start.y) > DRAG_THRESHOLD && HiddenHeight() > 0;
    _lastTouchY = y;
}

void ScrollView::OnRelease(Touch&) {
    _held = false;
}

void ScrollView::OnWheel(float notches) {
    _velocity = 0;
    ScrollBy(-notches * WHEEL_STEP);
}

float ScrollView::HiddenHeight() const {
    return _content ? std::max(_content->rect().height - rect().height, 0.0f) : 0;
}

void ScrollView::ScrollBy(float distance) {
    if (const float hidden = HiddenHeight(); hidden > 0)
        _position = Clamp01(_position - distance / hidden);
    PlaceContent();
}

void ScrollView::PlaceContent() {
    if (_content)
        _content->object().localPosition.y = (1 - _position) * HiddenHeight();
}

} // namespace mirvel::widgets
