/*
 * Registers the builders behind the template names that the play view spawns, so it has to run
 * before that view is created. Curves, points and arrows start with a bare renderer, which the
 * view fills in. The effects come complete: they share the same ripples in different colours and
 * at different paces.
 */
#include "games/one_stroke/curve/CurveTemplates.h"

#include "engine/core/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "games/one_stroke/curve/CurveRenderer.h"
#include "games/one_stroke/model/curve/OneLineCurveDefine.h"

namespace mirvel::one_stroke {
namespace {

using Define = OneLineCurveDefine;

// The atlas has the same five, in this order.
constexpr std::array<const char*, Define::COLOR_COUNT> COLORS{"blue", "teal", "violet", "orange", "green"};

// Seconds from one ring to the next.
constexpr float CALM_RIPPLE_SECONDS = 0.5f;
constexpr float ALARM_RIPPLE_SECONDS = 0.25f;

// A halo, and rings that keep spreading from a point's rim.
void AddRipples(SceneObject& effect, Paint color, float interval) {
    // One particle that stands still and practically never ends, so the halo stays until the
    // effect's object is destroyed.
    effect.Add<ParticleSystem>(ParticleSettings{.burst = 1,
                                                .lifetime = std::numeric_limits<float>::max(),
                                                .speed = 0,
                                                .colors = {color.Faded(0.25f)},
                                                .size = 0.76f});
    // A ring starts every interval and lives for two, so two overlap: at the calm pace one starts
    // each 0.5 s and lasts 1 s.
    effect.Add<ParticleSystem>(ParticleSettings{.duration = interval,
                                                .loop = true,
                                                .burst = 1,
                                                .lifetime = 2 * interval,
                                                .speed = 0,
                                                .shape = ParticleShape::Ring,
                                                .colors = {color},
                                                .size = 0.46f,
                                                .endSize = 2.1f,
                                                .fadeFrom = 0.1f});
}

void BuildFailEffect(SceneObject& effect) {
    AddRipples(effect, "red", ALARM_RIPPLE_SECONDS);
    effect.Add<SpriteRenderer>().sprite.picture = Picture::Named("Textures/OneLineCurve/DeadEnd");
}

void BuildSprite(SceneObject& object) {
    object.Add<SpriteRenderer>();
}

} // namespace

void RegisterCurveTemplates() {
    Template::Register(Define::CURVE_TEMPLATE, [](SceneObject& curve) { curve.Add<CurveRenderer>(); });
    Template::Register(Define::POINT_TEMPLATE, &BuildSprite);
    Template::Register(Define::ARROW_TEMPLATE, &BuildSprite);
    Template::Register(Define::FAIL_POINT_EFFECT, &BuildFailEffect);
    // Colours count from 0 but effect names from 1, as in the view's Colored: blue is colour 0 and
    // gets the name with 1.
    for (int color = 0; color < Define::COLOR_COUNT; ++color) {
        Template::Register(Format(Define::POINT_EFFECT, color + 1), Detached{[color](SceneObject& effect) {
                               AddRipples(effect, COLORS[color], CALM_RIPPLE_SECONDS);
                           }});
    }
}

} // namespace mirvel::one_stroke
