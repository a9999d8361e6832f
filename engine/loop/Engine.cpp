/*
 * Runs one frame as a fixed sequence of calls, and keeps the retired objects and the pause and
 * quit flags between frames. The clocks advance before all else, because routines and motion
 * measure by them. Draw stands apart from Step, so a frame can pass without a picture.
 */
#include "engine/loop/Engine.h"

#include "engine/core/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/Motion.h"
#include "engine/input/Touches.h"
#include "engine/loop/Layer.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Clock.h"
#include "engine/system/Prefs.h"

namespace mirvel {
namespace {

// At namespace scope, so that a single instance may still retire what it holds when the process ends.
constinit std::vector<std::unique_ptr<Owner>> retired;
bool isPaused = false;
bool isQuitRequested = false;

// Freeing an object may retire others.
void FreeRetired() {
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

void EndFrame() {
    RoutineScheduler::ResumeAtEndOfFrame();
    World::DestroyDoomed();
    Scenes::ApplyChanges();
    World::StartNew();
    // Starting new objects may doom some, and these go before the frame ends.
    World::DestroyDoomed();
    FreeRetired();
    Prefs::Commit();
}

} // namespace

void Engine::Step(float seconds) {
    Time::Advance(seconds);
    Clock::Advance(seconds);
    Log::Flush();
    EmitGuarded(onFrameStart());
    Input::Deliver();
    // Touches and Motion both poll Input, so they follow its Deliver.
    Touches::Deliver();
    Motion::Deliver();
    World::Update();
    RoutineScheduler::ResumeDue();
    EmitGuarded(onLateUpdate());
    EndFrame();
}

void Engine::Draw(Canvas& canvas) {
    for (Layer* layer : Layer::All()) {
        const CanvasScope scope(canvas);
        if (layer)
            Guarded([&] { layer->Draw(canvas); });
    }
}

void Engine::Retire(std::unique_ptr<Owner> object) {
    retired.push_back(std::move(object));
}

void Engine::SetPaused(bool paused) {
    // The exchange stores the new value and returns the old; setting the same state twice notifies
    // nobody.
    if (std::exchange(isPaused, paused) == paused)
        return;
    World::NotifyPause(paused);
    EmitGuarded(onPause(), paused);
    Prefs::Commit(); // No frame may follow.
}

void Engine::Quit() {
    isQuitRequested = true;
}

bool Engine::quitRequested() {
    return isQuitRequested;
}

void Engine::Shutdown() {
    World::NotifyQuit();
    EmitGuarded(onQuit());
    Prefs::Commit();
    EmitGuarded(onShutdown());
    World::DestroyAll();
    // Routines without an owner outlive the world's objects, so they are stopped separately.
    // FreeRetired comes after both, to free what their destructors retired.
    RoutineScheduler::StopAll();
    FreeRetired();
    Prefs::Commit();
}

Signal<>& Engine::onFrameStart() {
    static Signal<> signal;
    return signal;
}

Signal<>& Engine::onLateUpdate() {
    static Signal<> signal;
    return signal;
}

Signal<bool>& Engine::onPause() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Engine::onQuit() {
    static Signal<> signal;
    return signal;
}

Signal<>& Engine::onShutdown() {
    static Signal<> signal;
    return signal;
}

} // namespace mirvel
