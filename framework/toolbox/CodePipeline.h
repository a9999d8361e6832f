#pragma once

#include <deque>

#include "engine/core/Callback.h"
#include "engine/loop/Routine.h"

namespace mirvel {

// Spreads work over frames: each frame runs queued callbacks, oldest first, until its budget is spent.
class CodePipeline {
public:
    static constexpr float PROCESS_DUR_SEC = 0.016f;

    // Starts the per-frame routine on Core, once.
    static void Init();
    static void Push4Invoke(Action callee) { _lstCallee.push_back(std::move(callee)); }

private:
    static Routine ProcessTicker();
    static void ProcessPopCallee();

    static inline std::deque<Action> _lstCallee;
    static inline bool _hasInit = false;
};

} // namespace mirvel
