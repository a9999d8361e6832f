/*
 * Synthesises single voices as sample buffers for a mix. Each voice hands Render a function of
 * time that multiplies sine waves or noise by an envelope: Struck for sounds that are hit, Swell
 * for those that come and go. Strike adds up partials with their own decays, so the struck
 * instruments differ only in their tables. Semitone and Pentatonic supply pitches.
 */
#include "tools/synth/Voices.h"

#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace mirvel {

namespace {

constexpr float C5 = 523.25f;
constexpr float ATTACK_SECONDS = 0.003f;
constexpr float DECAY_TO_SILENCE = 6; // e^-6 is about a four-hundredth.
constexpr float HIGHEST_PITCH = SAMPLE_RATE * 0.45f;
constexpr uint64_t NOISE_SEED = 1;

struct Partial {
    float ratio; // To the pitch.
    float gain;
    float length; // As a share of the voice's.
};

// `shape` is given the time in seconds.
template <class Shape>
Samples Render(float seconds, Shape shape) {
    Samples samples(static_cast<size_t>(seconds * SAMPLE_RATE));
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = shape(static_cast<float>(index) / SAMPLE_RATE);
    return samples;
}

float Sine(float cycles) {
    // Only the fraction of a cycle matters to a sine, and a small argument keeps float precision
    // in long or high sounds.
    return std::sin(2 * PI * (cycles - std::floor(cycles)));
}

float Struck(float time, float seconds) {
    return Clamp01(time / ATTACK_SECONDS) * std::exp(-DECAY_TO_SILENCE * time / seconds);
}

// Rises quickly, falls slowly.
float Swell(float time, float seconds) {
    // The root moves the peak to a quarter of the length; the level is zero at the start and
    // returns to it at the end.
    const float level = std::sin(PI * std::sqrt(time / seconds));
    return level * level;
}

// Moves by equal ratios, as pitch is heard: halfway from 400 to 100 is 200. Both pitches must be
// above zero.
float Glide(float from, float to, float share) {
    return from * std::pow(to / from, share);
}

Samples Strike(float pitch, float seconds, std::initializer_list<Partial> partials) {
    return Render(seconds, [&](float time) {
        float sum = 0;
        for (const Partial& partial : partials) {
            // Partials from 10800 Hz up are left out, as those beyond half the sample rate would
            // fold back as false lower tones.
            if (pitch * partial.ratio < HIGHEST_PITCH)
                sum += partial.gain * Sine(pitch * partial.ratio * time) * Struck(time, seconds * partial.length);
        }
        return sum;
    });
}

} // namespace

float Semitone(int semitones) {
    return C5 * std::exp2(static_cast<float>(semitones) / 12);
}

float Pentatonic(int step) {
    constexpr int SEMITONES[] = {0, 2, 4, 7, 9};
    const int degree = Wrap(step, 5);
    // Taking the degree off first makes the division exact: step 6 is degree 1 one octave up, 12 +
    // 2 = 14 semitones, and step -1 is degree 4 one octave down, -12 + 9 = -3.
    return Semitone((step - degree) / 5 * 12 + SEMITONES[degree]);
}

Samples Marimba(float pitch, float seconds) {
    return Strike(pitch, seconds, {{1, 1, 1}, {3.93f, 0.2f, 0.25f}, {9.2f, 0.05f, 0.08f}});
}

Samples Bell(float pitch, float seconds) {
    return Strike(pitch, seconds,
                  {{1, 0.8f, 1}, {1.003f, 0.2f, 1}, {2, 0.22f, 0.6f}, {2.76f, 0.1f, 0.35f}, {5.4f, 0.04f, 0.15f}});
}

Samples Pluck(float pitch, float seconds) {
    return Strike(pitch, seconds,
                  {{1, 0.8f, 1}, {2, 0.35f, 0.6f}, {3, 0.18f, 0.4f}, {4, 0.08f, 0.25f}, {5, 0.04f, 0.15f}});
}

Samples Knock(float pitch, float seconds) {
    return Strike(pitch, seconds, {{1, 0.8f, 1}, {1.58f, 0.4f, 0.5f}, {2.61f, 0.25f, 0.3f}, {4.17f, 0.12f, 0.2f}});
}

Samples Pad(float pitch, float seconds) {
    constexpr float DETUNE = 1.004f;
    return Render(seconds, [&](float time) {
        // The slightly detuned second sine drifts against the first, so a 500 Hz pad beats twice a
        // second.
        const float cycles = pitch * time;
        return (0.45f * (Sine(cycles) + Sine(cycles * DETUNE)) + 0.1f * Sine(2 * cycles)) * Swell(time, seconds);
    });
}

Samples Pop(float fromPitch, float toPitch, float seconds) {
    // The phase is summed sample by sample, because with a moving pitch the product of pitch and
    // time would give the wrong frequency. This relies on Render calling the function once per
    // sample, in order.
    float cycles = 0;
    return Render(seconds, [&](float time) {
        // Most of the glide comes while the voice is still loud.
        cycles += Glide(fromPitch, toPitch, std::sqrt(time / seconds)) / SAMPLE_RATE;
        return (0.9f * Sine(cycles) + 0.1f * Sine(2 * cycles)) * Struck(time, seconds);
    });
}

// Noise through a state-variable band-pass filter, which is stable up to a sixth of the sample rate.
Samples Whoosh(float fromPitch, float toPitch, float seconds) {
    constexpr float DAMPING = 0.6f;
    // A fixed seed gives the same noise on each call, so a rebuilt sound does not change.
    Random noise(NOISE_SEED);
    float low = 0;
    float band = 0;
    return Render(seconds, [&](float time) {
        const float pitch = std::min(Glide(fromPitch, toPitch, time / seconds), SAMPLE_RATE / 6.0f);
        const float step = 2 * std::sin(PI * pitch / SAMPLE_RATE);
        // The order matters: `low` takes the previous `band`, and the new `band` then uses the
        // updated `low`. Both carry over from sample to sample.
        low += step * band;
        band += step * (noise.Range(-1.0f, 1.0f) - low - DAMPING * band);
        return band * Swell(time, seconds);
    });
}

} // namespace mirvel
