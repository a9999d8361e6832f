/*
 * Drives timed effects by stepping simulated frames or the timer clock, then looks at what is left
 * in the scene, in the log and in the callbacks. Where an effect ends, the checks stand a little
 * before and a little after that moment, since a frame seldom falls exactly on it. Weak pointers
 * tell whether an object is gone without keeping it alive.
 */
#include <gmock/gmock.h>

#include "engine/effects/ParticleSystem.h"
#include "framework/effects/LineShakeAnimatorController.h"
#include "framework/effects/ParticleSystemTool.h"
#include "framework/effects/TextNumTweenTool.h"
#include "framework/effects/UIParticleTool.h"
#include "framework/time/TimeManager.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace mirvel {

namespace {

using testing::ElementsAre;

constexpr float HALF_SECOND = 0.5f;

// The systems sit on children and the root has none of its own, so whatever measures the effect
// has to search below the root.
SceneObject& EffectOf(std::initializer_list<ParticleSettings> systems) {
    SceneObject& effect = SceneObject::Create("Effect");
    for (const ParticleSettings& settings : systems)
        effect.CreateChild("System").Add<ParticleSystem>(settings);
    return effect;
}

Template::Ref Spark() {
    return Template::Make("Spark", [](SceneObject& object) {
        object.Add<ParticleSystem>(ParticleSettings{.burst = 3, .lifetime = HALF_SECOND});
    });
}

TEST(ParticleTimeTest, IsTheLongestOfTheEmittingSystems) {
    const ParticleSettings steady{.duration = 2, .startDelay = 0.5f, .rateOverTime = 5, .lifetime = 1};
    const ParticleSettings burst{.duration = 2, .startDelay = 0.5f, .lifetime = {0.2f, 1}};
    const auto timeOf = &ParticleSystemTool::GetParticleSystemTime;
    EXPECT_EQ(timeOf(EffectOf({})), 0);
    // The steady system wins with 0.5 delay + 2 duration = 2.5. The burst one reaches 0.5 + 1, the
    // upper end of its lifetime range, which is 1.5.
    EXPECT_EQ(timeOf(EffectOf({steady, burst})), 2.5f);
    // A looping system that emits nothing is passed over. Were it counted, the answer would be -1
    // as in the next check.
    EXPECT_EQ(timeOf(EffectOf({burst, {.loop = true, .emissionEnabled = false}})), 1.5f);
    EXPECT_EQ(timeOf(EffectOf({steady, {.loop = true}})), -1);
}

TEST(ParticleTimeTest, FinishedEffectsRemoveOrHideThemselvesAndLoopingOnesComplain) {
    const LogCapture log;
    const Weak destroyed = &EffectOf({{.lifetime = HALF_SECOND}}).Add<ParticleAutoDestory>();
    const Weak hidden = &EffectOf({{.lifetime = HALF_SECOND}}).Add<ParticleAutoHide>();
    const Weak looping = &EffectOf({{.loop = true}}).Add<ParticleAutoDestory>();
    StepSeconds(0.4f);
    EXPECT_TRUE(destroyed && hidden->object().activeSelf());
    StepSeconds(0.2f);
    // A hidden effect is just deactivated, so its pointer must still be valid here, while the
    // destroyed one has become null.
    EXPECT_FALSE(destroyed || hidden->object().activeSelf());
    EXPECT_TRUE(looping);
    EXPECT_THAT(log.errors, ElementsAre("can auto destory loop particle:Effect"));
}

TEST(UIParticleTest, APlayedEffectGoesWithItsSceneObjectAndThenReports) {
    bool done = false;
    const Weak particle = UIParticleTool::PlayParticle(Spark(), {100, 200}, Detached{[&] { done = true; }});
    // Fetched while the effect runs, because afterwards there is no particle left to ask for its
    // object.
    const Weak object = particle->particle();
    StepSeconds(0.4f);
    EXPECT_EQ(object->GetInChildren<ParticleSystem>()->particleCount(), 3);
    EXPECT_FALSE(done);
    StepSeconds(0.2f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(particle || object);
}

TEST(UIParticleTest, AFlightPassesThroughItsPointsAndNeedsTwo) {
    const LogCapture log;
    const auto parent = MakeOwned<Component>();
    bool done = false;
    const FlyParticleOptions options{.parent = parent.get(), .onPlayComplete = Detached{[&] { done = true; }}};
    EXPECT_FALSE(UIParticleTool::FlyParticle(Spark(), {{0, 0}}, 1, options).IsPlaying());
    EXPECT_THAT(log.errors, ElementsAre("@UIParticalTool fly ptah must more than 1 position!"));

    // Both legs are equally long, so after 1 of the 2 seconds the flight should be close to the
    // middle point.
    UIParticleTool::FlyParticle(Spark(), {{0, 0}, {100, 100}, {200, 0}}, 2, options);
    StepSeconds(1);
    ASSERT_EQ(parent->numChildren(), 1);
    EXPECT_LT(glm::distance(parent->GetChildAt(0)->position(), Vec2(100, 100)), 4);
    StepSeconds(1.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(LineShakeTest, ReportsTheEndOfItsClipOnce) {
    SceneObject& object = SceneObject::Create("Shake");
    object.Add<Animator>().AddClip("LineShake", {.seconds = HALF_SECOND});
    auto& controller = object.Add<LineShakeAnimatorController>();
    int ends = 0;
    controller.onPlayComplete = Detached{[&] { ++ends; }};
    controller.Play("LineShake");
    StepSeconds(0.4f);
    EXPECT_EQ(ends, 0);
    // Runs far past the end of the clip, so that a second report would show up in the count.
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST(TextNumTweenTest, CountsInEvenStepsAndStopsAtTheEnd) {
    const auto field = MakeOwned<TextField>();
    TextNumTweenTool counter;
    // From 0 to 10 in 1 second and 4 steps makes 2.5 a step. The fraction is cut: 2.5 shows as 2
    // and 7.5 as 7.
    counter.SetNumberTween(field.get(), 0, 10, 1, 4);
    std::string shown;
    for (int step = 0; step < 6; ++step) {
        // Read before the clock moves, so the first entry is the starting number and the last one
        // shows that 10 stays.
        shown += field->text() + " ";
        TimeManager::Update(0.25f);
    }
    EXPECT_EQ(shown, "0 2 5 7 10 10 ");
}

} // namespace

} // namespace mirvel
