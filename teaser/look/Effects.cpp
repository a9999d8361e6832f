/*
 * Fills objects handed in by the caller with short effects. Touch, Right and Wrong add something
 * to look at and an AutoDestroy of the same length, so the object goes when its show ends. Both
 * stamps share BuildStamp and differ in art and sound. AddConfetti instead makes a child of its
 * own in the panel.
 */
#include "teaser/look/Effects.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/tween/Ease.h"
#include "teaser/SoundManager.h"
#include "teaser/look/Parts.h"
#include "teaser/play/AutoDestroy.h"

namespace mirvel::teaser {
namespace {

constexpr int ABOVE_THE_LEVEL = 10;
constexpr float RIPPLE_SECONDS = 0.3f;
constexpr float STAMP_SECONDS = 0.7f;
constexpr float STAMP_LANDED = 0.35f; // Both are shares of its life.
constexpr float STAMP_FADES = 0.75f;
constexpr Vec2 STAMP_SIZE{180, 180};

void PoseStamp(SceneObject& stamp, float progress) {
    stamp.localScale = Vec2(Eased(Ease::BackOut, Clamp01(progress / STAMP_LANDED)));
    stamp.Get<widgets::Image>()->color = Color::White().WithAlpha(Clamp01((1 - progress) / (1 - STAMP_FADES)));
}

void BuildStamp(SceneObject& effect, const char* art) {
    SceneObject& stamp = Parts::AddArt(effect, art, {.size = STAMP_SIZE}).object();
    // The animator sits on the stamp, so the pose scales the art and leaves the effect object's
    // own scale alone. AutoDestroy sits on the effect object, the parent, and takes the stamp
    // along.
    auto& animator = stamp.Add<Animator>();
    animator.AddClip("Stamp", {.seconds = STAMP_SECONDS, .pose = &PoseStamp});
    animator.Play("Stamp");
    effect.Add<AutoDestroy>().time = STAMP_SECONDS;
}

} // namespace

void Effects::Touch(SceneObject& effect) {
    // A single particle without speed stays where it is, so the ring's growth from 0.25 to 3 is
    // the whole ripple.
    const ParticleSettings ripple{.burst = 1,
                                  .lifetime = RIPPLE_SECONDS,
                                  .speed = 0,
                                  .shape = ParticleShape::Ring,
                                  .colors = {"violet/70"},
                                  .size = 0.25f,
                                  .endSize = 3,
                                  .fadeFrom = 0.2f};
    effect.Add<ParticleSystem>(ripple).sortingLayer = ABOVE_THE_LEVEL;
    effect.Add<AutoDestroy>().time = RIPPLE_SECONDS;
}

void Effects::Right(SceneObject& effect) {
    BuildStamp(effect, "controls/right");
    SoundManager::PlayWin();
}

void Effects::Wrong(SceneObject& effect) {
    BuildStamp(effect, "controls/wrong");
    // Without a sound manager the stamp still appears, only without this sound.
    if (const SoundManager* sound = SoundManager::inst())
        sound->PlayAud(AudioClip::Load("Sound/Teaser/wrong"));
}

void Effects::AddConfetti(SceneObject& panel, Vec2 position) {
    SceneObject& confetti = panel.CreateChild("Confetti");
    confetti.localPosition = position;
    // There is no AutoDestroy here, because the confetti has to remain for the next time the panel
    // is shown.
    confetti.Add<ParticleSystem>(ParticleSettings{.burst = 60,
                                                  .area = {240, 20},
                                                  .lifetime = {1.2f, 2},
                                                  .speed = {200, 700},
                                                  .gravity = {0, -600},
                                                  .drag = 2,
                                                  .spin = {-360, 360},
                                                  .shape = ParticleShape::Strip,
                                                  .colors = {"red", "orange", "yellow", "teal", "blue", "pink"},
                                                  .size = {14, 22}});
}

} // namespace mirvel::teaser
