/*
 * Rebuilds the list of fingers each frame from the pins and the pointer. Deliver drops what ended
 * last frame, sets the other pins to Stationary, applies at most one posted click and appends the
 * pointer last. It reads Input's polled state, so Input::Deliver comes first.
 */
#include "engine/input/Touches.h"

#include <deque>

#include "engine/loop/Layer.h"

namespace mirvel {
namespace {

constexpr float PIN_RADIUS = 44;

struct State {
    std::deque<Vec2> posted;
    std::vector<Finger> fingers;
    Vec2 lastPointer{};
};

State& state() {
    static State state;
    return state;
}

// False when the click has to wait a frame, for the oldest pin to go.
bool TogglePin(std::vector<Finger>& pins, Vec2 position) {
    for (Finger& pin : pins) {
        if (glm::distance(pin.position, position) <= PIN_RADIUS) {
            pin.phase = TouchPhase::Ended;
            return true;
        }
    }
    for (int id = 0; id < Touches::MOST_PINS; ++id) {
        // A new pin takes the lowest free id: with pin 1 left, the next is 0.
        if (!Touches::Find(id)) {
            pins.push_back({.id = id, .position = position});
            return true;
        }
    }
    // Every id is taken here, so front() exists. The click stays posted, and the next Deliver
    // erases this pin before trying it again.
    pins.front().phase = TouchPhase::Ended;
    return false;
}

TouchPhase PointerPhase(Vec2 delta) {
    if (Input::pointerPressed())
        return TouchPhase::Began;
    if (Input::pointerReleased())
        return TouchPhase::Ended;
    return delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

} // namespace

const std::vector<Finger>& Touches::all() {
    return state().fingers;
}

const Finger* Touches::Find(int id) {
    const auto found = std::ranges::find(all(), id, &Finger::id);
    return found == all().end() ? nullptr : &*found;
}

void Touches::PostPin(Vec2 position) {
    state().posted.push_back(Screen::FlipY(position));
}

void Touches::Deliver() {
    auto& [posted, fingers, lastPointer] = state();
    if (!multiTouchEnabled || !pinsOffered) {
        posted.clear();
        fingers.clear();
    }
    std::erase_if(fingers, [](const Finger& old) { return old.id == POINTER_ID || old.phase == TouchPhase::Ended; });
    for (Finger& pin : fingers)
        pin.phase = TouchPhase::Stationary;
    if (!posted.empty() && TogglePin(fingers, posted.front()))
        posted.pop_front();

    // A press starts at zero; otherwise the jump from the pointer's last position would count as
    // the finger's movement.
    const Vec2 delta = Input::pointerPressed() ? Vec2(0) : Input::pointer() - lastPointer;
    lastPointer = Input::pointer();
    // On release the pointer is no longer held, but it needs one more entry to show as Ended.
    if (Input::pointerHeld() || Input::pointerReleased())
        fingers.push_back({POINTER_ID, Input::pointer(), delta, PointerPhase(delta)});
}

} // namespace mirvel
