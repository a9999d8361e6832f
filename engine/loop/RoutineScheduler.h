#pragma once

namespace mirvel {

// The engine's side of the routines. They resume in the order they were started.
class RoutineScheduler {
public:
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void StopAll();
};

} // namespace mirvel
