/*
 * Keeps one scroll distance along one axis and moves it by finger, wheel or request. A drag sets
 * the distance directly, while the wheel, an animated ScrollTo and a release run a tween towards
 * _goal. Both ways end in SetDistance, which emits onScroll on a change. Only a drag may take the
 * distance out of range, and letting go springs it back.
 */
#include "ui/toolkit/core/ScrollPane.h"

#include "engine/loop/Time.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

constexpr float DRAG_THRESHOLD = 14;
// The share of a pull beyond either end that the content still follows.
constexpr float OVERSHOOT_RESISTANCE = 0.35f;
constexpr float WHEEL_STEP = 120;
constexpr float SETTLE_SECONDS = 0.3f;
constexpr float COAST_SECONDS = 0.9f;
constexpr float MAX_SPEED = 6000;
// A finger that has rested this long throws nothing.
constexpr float REST_SECONDS = 0.08f;
constexpr float INDICATOR_THICKNESS = 6;
constexpr float INDICATOR_MARGIN = 6;

} // namespace

ScrollPane::ScrollPane(Component& view, ScrollAxis axis) : _view(view), _axis(axis) {
    view.onTouchBegin.Add({this, &ScrollPane::OnTouchBegin});
    view.onTouchMove.Add({this, &ScrollPane::OnTouchMove});
    view.onTouchEnd.Add({this, &ScrollPane::OnTouchEnd});
}

Vec2 ScrollPane::position() const {
    // Whole units keep text and art from shimmering.
    Vec2 position{};
    position[ToInt(_axis)] = std::round(_distance);
    return position;
}

float ScrollPane::range() const {
    // Content smaller than the view gives zero, not a negative range.
    return std::max(0.0f, Along(_view.ContentSize() - _view.size()));
}

void ScrollPane::ScrollTo(float distance, bool animated) {
    // A glide still running would overwrite the new distance on its next step.
    _glide.Kill();
    if (animated)
        Glide(distance, SETTLE_SECONDS);
    else
        SetDistance(std::clamp(distance, 0.0f, range()));
}

void ScrollPane::ScrollToView(const Rect& box, bool animated) {
    const float start = Along(box.origin());
    // In a view of 400 scrolled to 100, a box from 450 to 550 needs 150, and one starting at 50
    // needs 50. A box longer than the view is shown from its start, because the outer min wins.
    ScrollTo(std::min(start, std::max(_distance, start + Along(box.size() - _view.size()))), animated);
}

bool ScrollPane::IsInView(const Rect& box) const {
    const float start = Along(box.origin()) - _distance;
    return start < Along(_view.size()) && start + Along(box.size()) > 0;
}

void ScrollPane::Wheel(float notches) {
    // During a glide the step is added to the goal, not to the distance reached so far, so quick
    // notches add up in full.
    if (touchEnabled && !_dragging)
        Glide((_glide.IsPlaying() ? _goal : _distance) - notches * WHEEL_STEP, SETTLE_SECONDS);
}

void ScrollPane::Revalidate() {
    if (!_dragging && _distance > range())
        ScrollTo(range());
}

void ScrollPane::DrawIndicator(Canvas& canvas) const {
    const float reach = range();
    if (reach <= 0 || !(_dragging || _glide.IsPlaying()))
        return;
    const float track = Along(_view.size());
    // The bar is to the track as the view is to the content: a view of 400 with a range of 400
    // gives 200. Halfway through, the bar starts at 100.
    const float length = track * track / (track + reach);
    Vec2 size(INDICATOR_THICKNESS);
    Vec2 origin = _view.size() - size - INDICATOR_MARGIN;
    size[ToInt(_axis)] = length;
    origin[ToInt(_axis)] = (track - length) * Clamp01(_distance / reach);
    canvas.FillRect(Rect::At(origin, size), Paint("ink/20").color(), INDICATOR_THICKNESS / 2);
}

void ScrollPane::OnTouchBegin(UIEvent& event) {
    // Catching a list in flight is no tap on the item that happens to pass.
    if (_glide.IsPlaying() && std::abs(_goal - _distance) > WHEEL_STEP / 2)
        UIRoot::inst().CancelClick();
    _glide.Kill();
    // Finger and distance are both kept from the press, so moves are measured from a fixed start
    // and rounding does not pile up.
    _grabFinger = Along(_view.RootToLocal(event.position));
    _grabDistance = _distance;
    _speed = 0;
}

void ScrollPane::OnTouchMove(UIEvent& event) {
    const float pulled = _grabFinger - Along(_view.RootToLocal(event.position));
    // The threshold holds only until the drag begins; afterwards small moves back near the start
    // count too.
    if (!_dragging && (!touchEnabled || range() <= 0 || std::abs(pulled) < DRAG_THRESHOLD))
        return;
    _dragging = true;
    UIRoot::inst().CancelClick();

    const float wanted = _grabDistance + pulled;
    const float inRange = std::clamp(wanted, 0.0f, range());
    // With a range of 500, a pull to 600 shows 535.
    const float next = inRange + (wanted - inRange) * OVERSHOOT_RESISTANCE;
    // Several moves may arrive in one frame; together they make that frame's speed.
    if (std::exchange(_lastMoveTime, Time::realtime()) != Time::realtime())
        _speed /= 2;
    // Averages the old speed with this frame's, so a steady 1000 from rest reads 500, then 750.
    // The lower bound on the delta avoids dividing by zero, and _distance must still hold the old
    // value here.
    _speed += (next - _distance) / std::max(Time::unscaledDelta(), 1e-3f) / 2;
    SetDistance(next);
}

void ScrollPane::OnTouchEnd() {
    const bool dragged = std::exchange(_dragging, false);
    // Comes before the drag test because a mere press may have stopped a list on its way back from
    // beyond its end.
    if (_distance < 0 || _distance > range())
        return Glide(_distance, SETTLE_SECONDS);
    if (!dragged)
        return;
    const float speed = Time::realtime() - _lastMoveTime > REST_SECONDS ? 0 : std::clamp(_speed, -MAX_SPEED, MAX_SPEED);
    // A cubic ease-out starts at three times its mean speed; a shorter way takes that much less time.
    const float way = std::clamp(_distance + speed * COAST_SECONDS / 3, 0.0f, range()) - _distance;
    // A speed of 1000 coasts 300 units in 0.9 seconds; with only 100 left it takes 0.3. Way and
    // speed share a sign, so the time is not negative.
    Glide(_distance + way, speed == 0 ? 0 : 3 * way / speed);
}

void ScrollPane::Glide(float distance, float seconds) {
    _glide.Kill();
    _goal = std::clamp(distance, 0.0f, range());
    _glide = Tween::Value(&_view, _distance, _goal, {.seconds = seconds, .ease = Ease::CubicOut, .unscaled = true},
                          [this](float now) { SetDistance(now); })
                 .OnComplete({this, [this] { onScrollEnd.Emit(); }});
}

void ScrollPane::SetDistance(float distance) {
    if (std::exchange(_distance, distance) != distance)
        onScroll.Emit();
}

} // namespace mirvel
