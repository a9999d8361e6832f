#include "framework/toolbox/CodePipeline.h"

#include "engine/system/Clock.h"
#include "framework/scene/Core.h"

namespace mirvel {

void CodePipeline::Init() {
    if (!std::exchange(_hasInit, true))
        StartRoutine(Core::inst(), ProcessTicker());
}

Routine CodePipeline::ProcessTicker() {
    while (true) {
        ProcessPopCallee();
        co_await NextFrame();
    }
}

void CodePipeline::ProcessPopCallee() {
    const int64_t start = Clock::UtcMilliseconds();
    const auto spentSeconds = [start] { return static_cast<float>(Clock::UtcMilliseconds() - start) / 1000; };
    while (!_lstCallee.empty() && spentSeconds() < PROCESS_DUR_SEC) {
        const Action callee = std::move(_lstCallee.front());
        _lstCallee.pop_front();
        Guarded(callee);
    }
}

} // namespace mirvel
