/*
 * Layers voices into one buffer of samples and writes it as a WAV file. AddAt grows the buffer as
 * needed; AddRoom and LoopAt work on what it holds at the time, so voices added later get no
 * reflections and are not folded into the loop. ToWav leaves the buffer as it is and scales on the
 * way out.
 */
#include "tools/synth/Mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirvel {

namespace {

constexpr float SILENCE = 0.004f; // Of the peak.
constexpr float FADE_SAMPLES = SAMPLE_RATE * 0.008f;
constexpr float REFLECTION_SECONDS[] = {0.031f, 0.053f, 0.083f, 0.127f, 0.179f};
constexpr float REFLECTION_DECAY = 0.65f;

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The cast keeps the low byte of each shift, so 0x1234 in two bytes becomes 34 12. Negative
    // samples arrive wrapped to unsigned and keep their two's complement form.
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> 8 * index);
}

std::string Chunk(const char* tag, const std::string& body) {
    std::string chunk = tag;
    AppendLittleEndian(chunk, body.size(), 4);
    return chunk + body;
}

std::string FormatChunk() {
    std::string body;
    AppendLittleEndian(body, 1, 2);               // Plain samples
    AppendLittleEndian(body, 1, 2);               // in one channel.
    AppendLittleEndian(body, SAMPLE_RATE, 4);     // Samples a second,
    AppendLittleEndian(body, SAMPLE_RATE * 2, 4); // bytes a second,
    AppendLittleEndian(body, 2, 2);               // bytes a sample,
    AppendLittleEndian(body, 16, 2);              // bits a sample.
    return Chunk("fmt ", body);
}

} // namespace

void Mix::AddAt(float seconds, const Samples& voice, float gain) {
    const auto start = static_cast<size_t>(std::max(seconds, 0.0f) * SAMPLE_RATE);
    _samples.resize(std::max(_samples.size(), start + voice.size()));
    for (size_t index = 0; index < voice.size(); ++index)
        _samples[start + index] += voice[index] * gain;
}

void Mix::AddRoom(float amount) {
    // A copy, because AddAt changes the buffer; without it each reflection would echo the earlier
    // ones too. An amount of 0.2 gives gains of 0.2, -0.13, 0.0845 and so on.
    const Samples dry = _samples;
    for (const float seconds : REFLECTION_SECONDS) {
        AddAt(seconds, dry, amount);
        amount *= -REFLECTION_DECAY;
    }
}

void Mix::LoopAt(float seconds) {
    // At least one sample, as the length is a divisor below. A sound shorter than the loop is
    // followed by silence.
    Samples loop(std::max<size_t>(static_cast<size_t>(seconds * SAMPLE_RATE), 1));
    for (size_t index = 0; index < _samples.size(); ++index)
        loop[index % loop.size()] += _samples[index];
    _samples = std::move(loop);
    _loops = true;
}

std::string Mix::ToWav() const {
    float loudest = 0;
    for (const float sample : _samples)
        loudest = std::max(loudest, std::abs(sample));
    size_t length = _samples.size();
    // In a sound of pure zeros this cuts everything, so the division by `loudest` below is not
    // reached for it.
    while (!_loops && length > 0 && std::abs(_samples[length - 1]) <= loudest * SILENCE)
        --length;

    std::string data;
    for (size_t index = 0; index < length; ++index) {
        // Falls to zero on the last sample over 192 samples, to end without a click.
        const float fade = _loops ? 1 : std::min(1.0f, static_cast<float>(length - 1 - index) / FADE_SAMPLES);
        const float level = _samples[index] / loudest * std::min(peak, 1.0f) * fade;
        AppendLittleEndian(data, static_cast<uint32_t>(std::lround(level * INT16_MAX)), 2);
    }
    return Chunk("RIFF", "WAVE" + FormatChunk() + Chunk("data", data));
}

} // namespace mirvel
