#pragma once

#include "engine/core/Callback.h"

namespace mirvel {

// Lets a tile or stage button be seen to spring back before its screen is left.
class DelayedTap {
public:
    // Runs the action a moment later. While one is waiting, further taps on any button are ignored.
    static void Request(Action action);
};

} // namespace mirvel
