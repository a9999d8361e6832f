#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace mirvel {

class Element;

// What a handler hears. One that needs none of it takes no argument.
struct UIEvent {
    Element* sender = nullptr; // Whose signal this is.
    Element* target = nullptr; // What was hit; for a list's onClickItem, the item.
    Vec2 position{};           // The finger, in root space.
    int index = -1;            // For onClickItem, the item's place.
    bool stopped = false;      // Set it to keep a pointer event from the sender's ancestors.
};

using UISignal = Signal<UIEvent&>;

} // namespace mirvel
