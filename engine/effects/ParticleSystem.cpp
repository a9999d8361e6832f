/*
 * Runs a particle effect from emission to drawing. Play resets the emission clock, and each update
 * calls Simulate, which moves the living particles, lets RunEmission work out how many are due,
 * and removes the expired ones. Emit draws each newborn's values from the system's own random
 * source. Draw then places every particle by its birth space or the object's present one.
 */
#include "engine/effects/ParticleSystem.h"

#include <array>

#include "engine/graphics/Canvas.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {
namespace {

constexpr size_t MAX_PARTICLES = 1000;
constexpr float PREWARM_STEP_SECONDS = 0.1f;
constexpr float FULL_TURN_DEGREES = 360;

// The shapes, at size 1.
constexpr Rect UNIT_BOX{-0.5f, -0.5f, 1, 1};
// Half the height is 0.22, which leaves room for CORNER_RADIUS at both ends.
constexpr Rect STRIP_BOX{-0.5f, -0.22f, 1, 0.44f};
constexpr float CORNER_RADIUS = 0.14f;
constexpr float RING_WIDTH = 0.1f;
constexpr int STAR_POINTS = 5;
constexpr float STAR_WAIST = 0.24f;

Path StarPath() {
    std::array<Vec2, 2 * STAR_POINTS> corners;
    // Ten corners, 36 degrees apart, alternate between the tips at 0.5 and the waist at 0.24. The
    // first tip points along +y.
    for (size_t index = 0; index < corners.size(); ++index)
        corners[index] = Rotate({0, index % 2 ? STAR_WAIST : 0.5f}, FULL_TURN_DEGREES * index / corners.size());
    return Path::Polygon(corners);
}

void DrawShape(Canvas& canvas, ParticleShape shape, Color color) {
    static const Path STAR = StarPath();
    static const Path CIRCLE = Path::Ellipse(UNIT_BOX);
    switch (shape) {
        case ParticleShape::Circle:
            return canvas.Fill(CIRCLE, color);
        case ParticleShape::Square:
            return canvas.FillRect(UNIT_BOX, color, CORNER_RADIUS);
        case ParticleShape::Strip:
            return canvas.FillRect(STRIP_BOX, color, CORNER_RADIUS);
        case ParticleShape::Star:
            return canvas.Fill(STAR, color);
        case ParticleShape::Ring:
            return canvas.Stroke(CIRCLE, color, {.width = RING_WIDTH});
    }
}

uint64_t NextSeed() {
    // The fixed seed gives systems created in the same order the same seeds on every run, yet each
    // system gets its own.
    static Random seeds(1);
    return seeds.Next();
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)), _random(NextSeed()) {}

void ParticleSystem::Play() {
    if (std::exchange(_emitting, true))
        return;
    // The clock starts below zero to hold back emission for the delay; particles from an earlier
    // run stay.
    _time = -settings.startDelay;
    _owedParticles = 0;
    _burstsDone = 0;
    // Each step advances _time, which ends the loop. Starting from the negative delay, it runs
    // through the delay as well as the longest lifetime.
    while (settings.loop && settings.prewarm && _time < settings.lifetime.max)
        Simulate(PREWARM_STEP_SECONDS);
}

void ParticleSystem::Draw(Canvas& canvas) {
    const Affine space = object().localToWorld();
    for (const Particle& particle : _particles) {
        // One scope per particle, since DrawParticle changes the transform and alpha and these
        // must not pile up on the next.
        const CanvasScope scope(canvas);
        canvas.Transform(settings.worldSpace ? particle.birthSpace : space);
        DrawParticle(canvas, particle);
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnCreate)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::delta());
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes the loss independent of the step length: two steps of 0.05 keep as
    // much speed as one of 0.1.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * keptSpeed + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Emission follows the movement, so newborns stay at their birth spot with age 0 until the
    // next step.
    if (_emitting)
        RunEmission(seconds);
    // Removing these last also drops newborns with a lifetime of 0, so DrawParticle never divides
    // by zero and its life stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    _time += seconds;
    if (_time < 0)
        return;
    // The floor of one frame keeps a duration of 0 from making a round of no length.
    const float roundSeconds = std::max(settings.duration, Engine::FRAME_SECONDS);
    // With a looping duration of 2, bursts fall due at 0, 2, 4 and so on, at most one per step.
    if (_burstsDone == 0 || (settings.loop && _time >= _burstsDone * roundSeconds)) {
        ++_burstsDone;
        Emit(settings.burst);
    }
    _owedParticles += settings.rateOverTime * seconds;
    const int count = static_cast<int>(_owedParticles);
    // The fraction carries over: at 25 a second and steps of 0.1, 2.5 are owed, 2 are born, and
    // the next step owes 3.
    _owedParticles -= count;
    Emit(count);
    // Decided after emitting, so a single round with duration 0 still gives its burst.
    _emitting = settings.loop || _time < settings.duration;
}

void ParticleSystem::Emit(int count) {
    // Particles refused by the cap or the switch are lost, not owed for later.
    for (; count > 0 && settings.emissionEnabled && _particles.size() < MAX_PARTICLES; --count) {
        const Vec2 heading = Rotate({1, 0}, Pick(settings.direction));
        const Vec2 spot{_random.Value() - 0.5f, _random.Value() - 0.5f};
        const float spin = Pick(settings.spin);
        _particles.push_back({.birthSpace = object().localToWorld(),
                              .position = spot * settings.area + heading * settings.radius,
                              .velocity = heading * Pick(settings.speed),
                              .angle = spin == 0 ? 0 : _random.Range(0.0f, FULL_TURN_DEGREES),
                              .spin = spin,
                              .size = Pick(settings.size),
                              .lifetime = Pick(settings.lifetime),
                              .age = 0,
                              .paint = settings.colors.empty() ? Color::White() : _random.Pick(settings.colors)});
    }
}

void ParticleSystem::DrawParticle(Canvas& canvas, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1.0f, settings.endSize, life);
    const bool stretched = settings.lengthScale != 1;
    const float angle = stretched ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : particle.angle;
    // Read from right to left: scale, then turn, then move, so the stretch runs along the
    // particle's own x axis.
    canvas.Transform(Affine::Translation(particle.position) * Affine::Rotation(angle) *
                     Affine::Scaling({size * settings.lengthScale, size}));
    // With fadeFrom 0.6, a life of 0.8 gives half alpha. A fadeFrom of 1 never gets here, so the
    // divisor is not zero.
    if (life > settings.fadeFrom)
        canvas.MultiplyAlpha((1 - life) / (1 - settings.fadeFrom));
    if (!settings.picture)
        return DrawShape(canvas, settings.shape, particle.paint.color());
    canvas.Transform(Affine::Scaling({1, -1})); // Pictures have y down.
    canvas.DrawPicture(settings.picture, UNIT_BOX, particle.paint.color());
}

} // namespace mirvel
