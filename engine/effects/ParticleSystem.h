#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Drawable.h"

namespace mirvel {

// A value drawn anew for each particle: 2, or {1, 3}.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

enum class ParticleShape { Circle, Square, Strip, Star, Ring };

// Lengths are in the object's own units with y up, times in seconds, angles in degrees counter-clockwise from +x.
struct ParticleSettings {
    float duration = 1; // Of the emission, or of one round of it.
    bool loop = false;
    bool prewarm = false; // A looping system begins as if it had been running for a lifetime.
    bool playOnCreate = true;
    float startDelay = 0;

    bool emissionEnabled = true;
    float rateOverTime = 0;  // Particles a second.
    int burst = 0;           // Particles at the beginning of each round.
    Vec2 area{0, 0};         // They are born anywhere in a box of this size around the origin,
    float radius = 0;        // and this far along their direction.
    bool worldSpace = false; // They stay behind when the object moves.

    FloatRange lifetime = 1;
    FloatRange direction{0, 360};
    FloatRange speed = 1;
    Vec2 gravity{0, 0};
    float drag = 0;  // The rate at which speed is lost, per second.
    FloatRange spin; // Degrees a second. Particles that spin begin at any angle.

    ParticleShape shape = ParticleShape::Circle;
    Picture::Ref picture;      // In place of the shape.
    std::vector<Paint> colors; // One is picked for each particle; none is white.
    FloatRange size = 0.1f;
    float endSize = 1;     // The factor on the size at the end of life.
    float fadeFrom = 0.6f; // The part of life after which it fades out.
    float lengthScale = 1; // Above 1, particles are stretched along their motion.
};

// Emits, moves and draws particles. An effect is a scene object with one or more of these below it.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    ParticleSettings settings;

    // Begins again unless it is emitting.
    void Play();
    // Ends the emission; the particles live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Canvas& canvas) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Affine birthSpace; // The object's place in the world when the particle was born.
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float lifetime;
        float age;
        Paint paint;
    };

    void Simulate(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    void DrawParticle(Canvas& canvas, const Particle& particle) const;
    float Pick(FloatRange range) { return _random.Range(range.min, range.max); }

    std::vector<Particle> _particles;
    Random _random; // Its own, so that decoration does not shift the game's chance.
    float _time = 0;
    float _owedParticles = 0;
    int _burstsDone = 0;
    bool _emitting = false;
};

} // namespace mirvel
