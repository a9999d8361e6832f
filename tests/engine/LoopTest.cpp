/*
 * Checks what a frame of the loop promises: when a waiting routine goes on, what may be stopped
 * from inside one, that an exception does not end the frame, and how input is handed out. Input is
 * queued by Post and PostKey and then spread over the coming frames, both to the state that is
 * polled and to the layers. Tests run frames with play::Frames and seconds with play::For.
 */
#include <gmock/gmock.h>

#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

// The waits come by value, so the coroutine keeps its own copy while it is suspended. The vector
// behind the pointer must outlive the routine.
Routine NoteFrames(std::vector<int>* frames, std::vector<Wait> waits) {
    const int64_t first = Time::frameCount();
    for (const Wait wait : waits) {
        co_await wait;
        frames->push_back(static_cast<int>(Time::frameCount() - first));
    }
}

Routine EveryFrame(Action step) {
    for (;;) {
        co_await NextFrame();
        step();
    }
}

TEST(Routine, ResumesInTheFrameItsWaitNames) {
    std::vector<int> frames;
    Time::SetScale(0.5f);
    StartRoutine(nullptr,
                 NoteFrames(&frames, {NextFrame(), EndOfFrame(), Seconds(0), Seconds(0.5f), RealSeconds(0.5f)}));
    play::For(2);
    // The scale is global and would slow down later tests if it were not put back.
    Time::SetScale(1);
    // EndOfFrame goes on in the same frame, and Seconds(0) in the next. At half speed
    // Seconds(0.5f) takes one real second, 60 frames, which gives 62; RealSeconds ignores the
    // scale and adds 30.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 62, 92));
}

TEST(Routine, MayStopItselfALaterOneAndItsOwnerFromInside) {
    auto owner = std::make_unique<Owner>();
    std::string ran;
    RoutineId first{};
    RoutineId second{};
    // The lambda holds both ids by reference. They are filled in below, before the first step
    // runs, as EveryFrame waits a frame before calling it.
    first = StartRoutine(nullptr, EveryFrame(Detached{[&] {
                             StopRoutine(first);
                             StopRoutine(second);
                             ran += "first ";
                         }}));
    second = StartRoutine(nullptr, EveryFrame(Detached{[&] { ran += "second "; }}));
    const RoutineId owned = StartRoutine(owner.get(), EveryFrame(Detached{[&] {
                                             // This destroys the owner while its routine is in the
                                             // middle of a step. The step still runs to its end,
                                             // so the word is added, but there is no further one.
                                             owner.reset();
                                             ran += "owned";
                                         }}));
    play::Frames(3);
    EXPECT_EQ(ran, "first owned");
    EXPECT_FALSE(IsRoutineRunning(first) || IsRoutineRunning(second) || IsRoutineRunning(owned));
}

TEST(Engine, AnExceptionIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    int steps = 0;
    StartRoutine(&log, EveryFrame([] { throw std::runtime_error("routine"); }));
    Engine::onLateUpdate().Add({&log, [] { throw std::runtime_error("listener"); }});
    Engine::onLateUpdate().Add({&log, [&] { ++steps; }});
    play::Frames(2);
    // The exception ends the routine, so it is logged once. The listener stays and throws in both
    // frames, and the listener after it is still called each time.
    EXPECT_THAT(log.errors, ElementsAre("routine", "listener", "listener"));
    EXPECT_EQ(steps, 2);
}

class Pad : public Layer {
public:
    Pad(int order, Rect box) : Layer(order), _box(box) {}

    void Draw(Canvas&) override {}
    bool Takes(Vec2 position) override { return _box.Contains(position); }
    void OnPointer(const PointerEvent& event) override { heard.push_back(event.kind); }
    // Returning true swallows the key, so that polling does not see it.
    bool OnKey(Key key) override { return key == Key::Return; }

    std::vector<Kind> heard;

private:
    Rect _box;
};

TEST(Input, AQuickClickIsPolledAsAPressAndThenARelease) {
    // All three events are queued before one frame, yet the press and the release are polled in
    // frames of their own, so a quick click is not lost. The move waits as well: the first frame
    // still reports x = 10.
    Input::Post({Kind::Press, {10, 36}});
    Input::Post({Kind::Move, {50, 36}});
    Input::Post({Kind::Release, {50, 36}});
    play::Frames();
    EXPECT_TRUE(Input::pointerPressed() && Input::pointerHeld() && !Input::pointerReleased());
    // The polled y is counted from the bottom of the screen: 1136 - 36 = 1100.
    EXPECT_EQ(Input::pointer(), Vec2(10, 1100));
    play::Frames();
    EXPECT_TRUE(!Input::pointerPressed() && !Input::pointerHeld() && Input::pointerReleased());
    EXPECT_EQ(Input::pointer(), Vec2(50, 1100));
    play::Frames();
    EXPECT_FALSE(Input::pointerReleased());
}

TEST(Input, APressStaysWithTheHighestLayerThatTookIt) {
    auto top = std::make_unique<Pad>(2, Rect{0, 0, 100, 100});
    Pad bottom(1, {0, 0, 640, 1136});
    Input::Post({Kind::Press, {50, 50}});
    Input::Post({Kind::Move, {300, 300}});
    play::Frames(2);
    // (300, 300) is outside the upper pad's box, but the move follows the press and not the
    // position.
    EXPECT_THAT(top->heard, ElementsAre(Kind::Press, Kind::Move));

    // With the pad that took the press gone, the release goes to nobody. The lower pad hears the
    // wheel alone.
    top.reset();
    Input::Post({Kind::Release, {300, 300}});
    Input::Post({Kind::Wheel, {50, 50}, 1});
    play::Frames(2);
    EXPECT_THAT(bottom.heard, ElementsAre(Kind::Wheel));
}

TEST(Input, EveryKeyPressIsPolledOnceUnlessALayerSwallowsIt) {
    const Pad pad(1, {});
    // Both presses of Escape are queued before the first frame. They must be polled in different
    // frames to be counted as two.
    for (const Key key : {Key::Return, Key::Escape, Key::Escape}) {
        Input::PostKey(key, true);
        Input::PostKey(key, false);
    }
    int escapes = 0;
    for (int frame = 0; frame < 5; ++frame) {
        play::Frames();
        escapes += Input::KeyPressed(Key::Escape);
        EXPECT_FALSE(Input::KeyPressed(Key::Return));
    }
    EXPECT_EQ(escapes, 2);
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

} // namespace
} // namespace mirvel
