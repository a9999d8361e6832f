#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace mirvel {

// Escape is the phone's back key.
enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    KeypadMinus,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    S
};

// In screen units with y down.
struct PointerEvent {
    enum class Kind { Press, Move, Release, Wheel };
    Kind kind = Kind::Move;
    Vec2 position{};
    float wheel = 0; // Notches, positive away from the player.
};

// The finger and the keys. The host posts what happens; the next frame delivers it to the layers and shows it
// to polling. A release posted in the same frame as its press is held back a frame, with all that follows it.
// What a layer of the host takes, polling does not see.
class Input {
public:
    static void Post(const PointerEvent& event);
    static void PostKey(Key key, bool down);
    static void PostText(std::string_view text);

    static Vec2 pointer();        // With y up, as scenes count.
    static bool pointerPressed(); // In this frame.
    static bool pointerHeld();
    static bool pointerReleased();   // In this frame.
    static float wheel();            // This frame's notches.
    static bool KeyPressed(Key key); // In this frame.
    static bool KeyHeld(Key key);

    // For the engine: makes what has been posted this frame's input.
    static void Deliver();
};

} // namespace mirvel
