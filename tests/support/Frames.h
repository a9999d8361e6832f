/*
 * Steps the engine loop by a number of frames, or by a duration turned into frames.
 */
#pragma once

#include <cmath>

#include "engine/loop/Engine.h"

namespace mirvel {

inline void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine::Step();
}

inline void StepSeconds(float seconds) {
    // Rounded, since truncating a quotient just below a whole number would lose a frame.
    StepFrames(static_cast<int>(std::lround(seconds / Engine::FRAME_SECONDS)));
}

} // namespace mirvel
