/*
 * Drives transitions, tweens, sequences, easing curves and timers by whole frames, then compares
 * positions and the order of the noted callbacks. Sixty steps make one second, so a frame count
 * tells how far a motion should have come.
 */
#include "tests/ui/toolkit/ToolkitTest.h"
#include "ui/toolkit/motion/UITimers.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using Motion = ToolkitTest;

// The box rests until 0.5 and slides until 1.5, so the hook at 1 falls halfway, with x at 50.
constexpr const char* SLIDING_BOX = R"(<component size="100,100" visible="false">
  <rect name="box" size="10,10"/>
  <transition name="slide">
    <tween target="box" at="0.5" seconds="1" ease="linear" x="20 > 80" label="way"/>
    <hook at="1" label="half"/>
  </transition>
</component>)";

TEST_F(Motion, ATransitionRunsItsHooksAndCompletesEvenWhenHidden) {
    Component& screen = Show(SLIDING_BOX);
    const Element& box = *screen.GetChild("box");
    Transition& slide = *screen.GetTransition("slide");
    slide.SetHook("half", Note("half"));
    // Two rounds of 1.5 seconds fill the 180 frames stepped below.
    slide.Play({.times = 2}, Note("done"));
    EXPECT_EQ(box.x(), 20) << "the first key shows at once";
    Step(60);
    EXPECT_NEAR(box.x(), 50, 0.01f);
    Step(120);
    EXPECT_THAT(notes, ElementsAre("half", "half", "done"));
    EXPECT_FALSE(slide.playing());

    slide.PlayReverse();
    Step(90);
    EXPECT_EQ(box.x(), 20);
}

TEST_F(Motion, StoppingJumpsToTheEndInSilence) {
    Component& screen = Show(SLIDING_BOX);
    Transition& slide = *screen.GetTransition("slide");
    slide.SetHook("half", Note("half"));
    slide.SetEndValue("way", Vec2(300));
    slide.Play({.times = ENDLESS}, Note("done"));
    Step(5);
    // The hook at 1 second has not been reached after five frames, and stopping skips it and the
    // completion alike.
    slide.Stop();
    Step(200);
    EXPECT_EQ(screen.GetChild("box")->x(), 300);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Motion, TweensEndAsTheyAreTold) {
    int killed = 0, completed = 0, counted = 0;
    const Tween first =
        Tween::Value(&root, 0, 10, {.seconds = 1}, [&](int now) { killed = now; }).OnComplete(Note("killed"));
    const Tween second =
        Tween::Value(&root, 0, 10, {.seconds = 1}, [&](int now) { completed = now; }).OnComplete(Note("completed"));
    Tween::Value(&root, 0, 7, {.seconds = 0.1f, .ease = Ease::ExpoOut}, [&](int now) { counted = now; });
    // It is registered before second is completed but noted after it, so even a tween with empty
    // settings waits for a step.
    root.TweenAlpha(1, {}).OnComplete(Note("instant"));
    first.Kill();
    second.Complete();
    Step(6);
    EXPECT_THAT((std::array{killed, completed, counted}), ElementsAre(0, 10, 7));
    EXPECT_THAT(notes, ElementsAre("completed", "instant"));
}

TEST_F(Motion, AnEndlessSequenceRepeatsFromItsFirstValuesAndCanBeCompleted) {
    Component& box = *root.Add<Component>();
    Sequence sequence(&box, {.loops = ENDLESS});
    sequence.Append(box.TweenX(60, {.seconds = 1, .ease = Ease::Linear})).AppendCallback(Note("lap")).AppendInterval(1);
    sequence.OnComplete(Note("done"));
    // A lap is one second of motion and one of rest, so 150 frames end half a second into the
    // second lap, at 30.
    Step(150);
    EXPECT_NEAR(box.x(), 30, 0.01f);
    sequence.Complete();
    EXPECT_EQ(box.x(), 60);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("lap", "done"));
}

TEST_F(Motion, EveryEaseIsContinuousAndEndsInPlace) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::BackOut, 0.7f), 1);
}

TEST_F(Motion, ATimerIsKnownByItsCallback) {
    const Action tick = Note("tick");
    UITimers::inst().Add(1, 0, tick);
    // Adding the same callback again replaces its interval: half a second gives two ticks in 60
    // frames, where two separate timers would give three.
    UITimers::inst().Add(0.5f, 0, tick);
    Step(60);
    UITimers::inst().Remove(tick);
    Step(60);
    EXPECT_THAT(notes, ElementsAre("tick", "tick"));
}

} // namespace
} // namespace mirvel
