#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace mirvel {

class Canvas;

// The frame loop. Whoever hosts it (the desktop window, the scripted player, a test) feeds Input, calls Step and,
// when it wants a picture, Draw. One Step runs, in this order:
//
//   onFrameStart   the host's queued answers
//   input          pointer and key events go to the layers
//   scenes         Start, Update, delayed calls
//   routines       those that are due
//   onLateUpdate   the toolkit's timers, tweens and per-frame steps
//   end of frame   end-of-frame routines, destruction, scene changes, Start of what is new (so that nothing is drawn
//                  before it has started), retired memory, Prefs::Commit
class Engine {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    static void Step(float seconds = FRAME_SECONDS);
    // Records every layer, lowest first, in screen units with y down.
    static void Draw(Canvas& canvas);

    static Signal<>& onFrameStart();
    static Signal<>& onLateUpdate();

    // Keeps a disposed object's memory until the frame ends, so that the code running inside it can return.
    static void Retire(std::unique_ptr<Owner> object);

    static void SetPaused(bool paused);
    static Signal<bool>& onPause();

    // Asks the host to stop after this frame. The host then calls Shutdown, which runs the quit hooks, commits
    // the preferences, and then emits onShutdown, where everything that is still alive is let go.
    static void Quit();
    static bool quitRequested();
    static void Shutdown();
    static Signal<>& onQuit();
    static Signal<>& onShutdown();
};

} // namespace mirvel
