/*
 * Queues what the host posts and turns it, once a frame, into calls on layers and state for
 * polling. Deliver clears the last frame's edges, then dispatches events in the order of posting
 * until one has to wait. A pointer event goes to one layer at most, while keys and text are
 * offered downwards until swallowed. The polled values change only during Deliver.
 */
#include "engine/input/Input.h"

#include <deque>
#include <ranges>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/loop/Layer.h"

namespace mirvel {
namespace {

using Kind = PointerEvent::Kind;

struct KeyEvent {
    Key key;
    bool down;
};

using Event = std::variant<PointerEvent, KeyEvent, std::string>;

struct FrameInput {
    bool pressed = false;
    bool released = false;
    float wheel = 0;
    std::set<Key> pressedKeys;
};

struct State {
    std::deque<Event> posted;
    FrameInput frame;
    Vec2 position{0, 0};
    bool held = false;
    std::set<Key> heldKeys;
    Weak<Layer> pressedLayer;
    bool hostHasPress = false; // Of the latest press.
};

State& state() {
    static State state;
    return state;
}

// Polling sees one position and one edge a frame, so whatever would blur them waits for the next: a move or
// a release after a press, and all that the pointer does after a release.
bool MustWait(const Event& event) {
    const FrameInput& frame = state().frame;
    // If S goes down and up within one frame, the release waits, so KeyHeld is true for at least
    // that frame. Other keys pass, and so does the release of a key that a layer swallowed.
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return frame.pressedKeys.contains(key->key);
    return std::holds_alternative<PointerEvent>(event) && (frame.pressed || frame.released);
}

// Offers something to the layers, highest first, until one swallows it.
template <class Offer>
bool IsSwallowed(Offer offer) {
    // The list is a copy of weak references, so an offer may add or destroy layers during the
    // walk; a destroyed one turns up as null.
    const std::vector<Weak<Layer>> layers = Layer::All();
    return std::ranges::any_of(layers | std::views::reverse, [&](Layer* layer) { return layer && offer(*layer); });
}

void Dispatch(const PointerEvent& event) {
    State& input = state();
    if ((event.kind == Kind::Press && input.held) || (event.kind == Kind::Release && !input.held))
        return;
    // Read before held changes: a release still counts as part of its press and goes to the
    // pressed layer, while the press itself finds its layer by position.
    const bool belongsToPress = input.held && event.kind != Kind::Wheel;
    input.position = event.position;
    if (event.kind == Kind::Press)
        input.frame.pressed = input.held = true;
    if (event.kind == Kind::Release) {
        input.frame.released = true;
        input.held = false;
    }

    Layer* layer = belongsToPress ? input.pressedLayer.get() : Layer::At(event.position);
    const bool isHosts = layer && layer->order() >= Layer::HOST_ORDER;
    if (!isHosts)
        input.frame.wheel += event.wheel;
    if (event.kind == Kind::Press) {
        input.pressedLayer = layer;
        // Kept after the release, so that pointerReleased can still hide a release that was the
        // host's.
        input.hostHasPress = isHosts;
    }
    if (layer)
        layer->OnPointer(event);
}

void Dispatch(const KeyEvent& event) {
    if (!event.down) {
        // A release is not offered to layers, and erasing a key whose press was swallowed does
        // nothing.
        state().heldKeys.erase(event.key);
    } else if (!IsSwallowed([&](Layer& layer) { return layer.OnKey(event.key); })) {
        state().heldKeys.insert(event.key);
        state().frame.pressedKeys.insert(event.key);
    }
}

void Dispatch(const std::string& text) {
    IsSwallowed([&](Layer& layer) { return layer.OnText(text); });
}

} // namespace

void Input::Post(const PointerEvent& event) {
    state().posted.emplace_back(event);
}

void Input::PostKey(Key key, bool down) {
    state().posted.emplace_back(KeyEvent{key, down});
}

void Input::PostText(std::string_view text) {
    state().posted.emplace_back(std::string(text));
}

void Input::Deliver() {
    State& input = state();
    input.frame = {};
    while (!input.posted.empty() && !MustWait(input.posted.front())) {
        // Taken off the queue before it is dispatched, so a layer may post from its handler. Such
        // an event joins the end and is still delivered in this call unless something must wait.
        const Event event = std::move(input.posted.front());
        input.posted.pop_front();
        Guarded([&] { std::visit([](const auto& held) { Dispatch(held); }, event); });
    }
}

Vec2 Input::pointer() {
    return Screen::FlipY(state().position);
}

bool Input::pointerPressed() {
    return state().frame.pressed && !state().hostHasPress;
}

bool Input::pointerHeld() {
    return state().held && !state().hostHasPress;
}

bool Input::pointerReleased() {
    return state().frame.released && !state().hostHasPress;
}

float Input::wheel() {
    return state().frame.wheel;
}

bool Input::KeyPressed(Key key) {
    return state().frame.pressedKeys.contains(key);
}

bool Input::KeyHeld(Key key) {
    return state().heldKeys.contains(key);
}

} // namespace mirvel
