/*
 * Runs coroutines piece by piece over many frames. StartRoutine enters a task in a map and runs it
 * to its first wait; the scheduler's passes resume those that are ready and remove those that end,
 * throw or lose their owner. Ids rise with each start, so the map's order is the order of
 * starting.
 */
#include "engine/loop/Routine.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/Time.h"

namespace mirvel {
namespace {

// Shared with whoever is resuming it, so a routine that stops itself is freed only once it has suspended.
struct Task {
    RoutineId id;
    Routine routine;
    // Only compared once the routine has started, since the owner may be gone; life tells whether
    // it is.
    const Owner* owner;
    Owner::Life life;
    int64_t waitFrame = 0;
    double dueTime = 0;

    bool IsOrphaned() const { return life && !*life; }
};

using Tasks = std::map<RoutineId, std::shared_ptr<Task>>;

Tasks& Running() {
    static Tasks tasks;
    return tasks;
}

std::vector<std::shared_ptr<Task>> Snapshot() {
    std::vector<std::shared_ptr<Task>> tasks;
    for (const auto& [id, task] : Running())
        tasks.push_back(task);
    return tasks;
}

double ClockOf(const Wait& wait) {
    return wait.kind == Wait::Kind::RealSeconds ? Time::realtime() : Time::now();
}

void Resume(Task& task) {
    // Stays false if the owner is gone or the routine throws, so both cases end in StopRoutine, as
    // a normal end does.
    bool waiting = false;
    if (!task.IsOrphaned())
        Guarded([&] { waiting = task.routine.Resume(); });
    if (!waiting)
        return StopRoutine(task.id);
    // Stamped after the routine has run, from the wait it has just chosen: Seconds(0.5) awaited at
    // 2.0 is due at 2.5.
    task.waitFrame = Time::frameCount();
    task.dueTime = ClockOf(task.routine.wait()) + task.routine.wait().seconds;
}

bool WaitsForEndOfFrame(const Task& task) {
    return task.routine.wait().kind == Wait::Kind::EndOfFrame;
}

bool IsDue(const Task& task) {
    // NextFrame is due at once by the clock, so the frame count holds it back: awaited in frame 7,
    // it resumes in frame 8.
    return !WaitsForEndOfFrame(task) && task.waitFrame < Time::frameCount() &&
           ClockOf(task.routine.wait()) >= task.dueTime;
}

void ResumeThose(bool (*isReady)(const Task&)) {
    // Resuming may start or stop routines, hence the copy. One stopped earlier in the pass is
    // still in the copy, so each is looked up again before its turn.
    for (const auto& task : Snapshot()) {
        if (!IsRoutineRunning(task->id))
            StopRoutine(task->id);
        else if (isReady(*task))
            Resume(*task);
    }
}

} // namespace

bool Routine::Resume() {
    _handle.resume();
    if (const std::exception_ptr exception = _handle.promise().exception)
        std::rethrow_exception(exception);
    return !_handle.done();
}

RoutineId StartRoutine(const Owner* owner, Routine routine) {
    static uint64_t lastId = 0;
    const RoutineId id{++lastId};
    const auto task = std::make_shared<Task>(Task{id, std::move(routine), owner, owner ? owner->life() : nullptr});
    // Entered before its first run, so that the routine can be stopped from inside. If it ends at
    // once, the returned id names nothing that runs.
    Running()[id] = task;
    Resume(*task);
    return id;
}

void StopRoutine(RoutineId id) {
    // Taken out before it is freed: the destructors of its locals may stop other routines.
    const auto stopped = Running().extract(id);
}

void StopRoutines(const Owner* owner) {
    for (const auto& task : Snapshot()) {
        if (task->owner == owner)
            StopRoutine(task->id);
    }
}

bool IsRoutineRunning(RoutineId id) {
    const auto found = Running().find(id);
    return found != Running().end() && !found->second->IsOrphaned();
}

void RoutineScheduler::ResumeDue() {
    ResumeThose(&IsDue);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeThose(&WaitsForEndOfFrame);
}

void RoutineScheduler::StopAll() {
    for (const auto& task : Snapshot())
        StopRoutine(task->id);
}

} // namespace mirvel
