/*
 * Runs particle systems and trails for some game time and judges them by their particle count or
 * by one pixel of a newly rendered screen. The camera paints an effect until a HostedObject takes
 * it over; from then on Place tells it where the holder is, and Draw paints it on the holder's
 * canvas. Each test ends with Engine::Shutdown, so that its scene is not left to the next.
 */
#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HostedObject.h"
#include "tests/engine/Sketch.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

constexpr Color RED = Color::Rgb(0xFF0000);

bool IsRedAt(IVec2 pixel) {
    // A new renderer has no earlier frame to keep pixels from, so the answer is about the present
    // state alone.
    Renderer renderer(Screen::SIZE);
    renderer.Render();
    return renderer.PixelAt(pixel) == RED;
}

ParticleSystem& AddParticles(ParticleSettings settings) {
    return SceneObject::Create("effect").Add<ParticleSystem>(std::move(settings));
}

TEST(ParticleSystem, WaitsEmitsAndEndsUnlessItLoops) {
    const auto& once = AddParticles({.duration = 1, .startDelay = 0.5f, .rateOverTime = 10, .burst = 5, .lifetime = 2});
    const auto& endless = AddParticles({.loop = true, .prewarm = true, .rateOverTime = 10, .lifetime = 2});
    // Prewarming starts the loop in its steady state: 10 a second, each living 2 s, make 20.
    EXPECT_NEAR(endless.particleCount(), 20, 1);
    play::For(0.4f);
    EXPECT_EQ(once.particleCount(), 0);
    play::For(1.6f);
    // At 2 s the delay of 0.5 s and the emission of 1 s are over: 5 from the burst and 10 from the
    // rate make 15. The oldest are 1.5 s old, so none has died.
    EXPECT_NEAR(once.particleCount(), 15, 1);
    play::For(1.6f);
    // The last particles were emitted at 1.5 s and died at 3.5 s; it is now 3.6 s.
    EXPECT_FALSE(once.isPlaying());
    EXPECT_NEAR(endless.particleCount(), 20, 1);
    Engine::Shutdown();
}

TEST(HostedObject, TakesAnEffectFromTheCamerasIntoItsHolderAndItsClip) {
    SceneObject::Create("camera").Add<Camera>();
    const Weak<SceneObject> effect = &AddParticles({.burst = 1, .speed = 0, .colors = {RED}, .size = 0.5f}).object();
    effect->localPosition = {0, 1};
    play::Frames();
    EXPECT_TRUE(IsRedAt({320, 454}));

    auto hosted = std::make_unique<HostedObject>(*effect);
    effect->localPosition = {0, 50};
    effect->localScale = {100, 100};
    const Affine holder = Affine::Translation({100, 200});
    hosted->Place(holder);
    const Sketch window([&](Canvas& canvas) {
        canvas.ClipRect({0, 0, 100, 1136});
        canvas.Transform(holder);
        hosted->Draw(canvas);
    });
    // The particle is 0.5 * 100 = 50 wide around (100, 150). Both 90 and 110 lie within it, but
    // the clip ends at 100.
    EXPECT_TRUE(IsRedAt({90, 150}));
    EXPECT_FALSE(IsRedAt({110, 150}) || IsRedAt({320, 454}));

    hosted.reset();
    play::Frames();
    EXPECT_FALSE(effect);
    Engine::Shutdown();
}

TEST(Trail, StaysBehindAMovingHolderAndThenFades) {
    auto& trail = SceneObject::Create("trail").Add<Trail>();
    trail.width = 20;
    trail.paint = RED;
    HostedObject hosted(trail.object());
    Affine holder;
    const Sketch window([&](Canvas& canvas) {
        canvas.Transform(holder);
        hosted.Draw(canvas);
    });
    for (const float x : {100, 150, 200, 250, 300}) {
        holder = Affine::Translation({x, 300});
        hosted.Place(holder);
        play::Frames();
    }
    // 120 lies between the holder's first two places, so the red there was left behind by the
    // movement.
    EXPECT_TRUE(IsRedAt({120, 300}));
    play::For(trail.seconds);
    EXPECT_FALSE(IsRedAt({120, 300}) || IsRedAt({290, 300}));
    Engine::Shutdown();
}

} // namespace
} // namespace mirvel
