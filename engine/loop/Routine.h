#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Owner.h"

namespace mirvel {

// What a routine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// Work that resumes in later frames: a coroutine that awaits the waits above.
// Write it as a member or free function with its parameters by value, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Wait wait;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    // Runs to the next wait; false once it has ended. Its exception is rethrown here.
    bool Resume();
    const Wait& wait() const { return _handle.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// Names a started routine; the default names none.
enum class RoutineId : uint64_t {};

// Runs the routine to its first wait at once. It never resumes after its owner is disposed; the owner may be null.
RoutineId StartRoutine(const Owner* owner, Routine routine);
// Both are safe from inside the routine itself.
void StopRoutine(RoutineId id);
void StopRoutines(const Owner* owner);
bool IsRoutineRunning(RoutineId id);

} // namespace mirvel
