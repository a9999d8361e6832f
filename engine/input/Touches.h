#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace mirvel {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger, in screen units with y up.
struct Finger {
    int id = 0; // The same for as long as it is down.
    Vec2 position{};
    Vec2 delta{}; // Its movement in this frame.
    TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen, for polling. A desktop has only the pointer, so the host stands in for the others:
// a right click pins a finger where it is, and a right click on a pin lifts it. Pins never reach the layers.
class Touches {
public:
    static constexpr int MOST_PINS = 2;
    static constexpr int POINTER_ID = MOST_PINS; // The pins have the ids below it.

    // The pins, oldest first, and then the pointer. A lifted finger stays for one frame, as Ended.
    static const std::vector<Finger>& all();
    static int count() { return static_cast<int>(all().size()); }
    // Null when there is none.
    static const Finger* Find(int id);

    // Pins exist only while both are on: a game takes several fingers, and has told the player how to make them.
    static inline bool multiTouchEnabled = false;
    static inline bool pinsOffered = false;

    // With y down, as the host counts. One pin too many lifts the oldest.
    static void PostPin(Vec2 position);

    // For the engine: follows Input::Deliver.
    static void Deliver();
};

} // namespace mirvel
