#pragma once

#include <string>
#include <vector>

namespace mirvel {

// Mono samples from -1 to 1.
using Samples = std::vector<float>;

inline constexpr int SAMPLE_RATE = 24000;

// A sound in the making: voices laid over each other in time.
class Mix {
public:
    static constexpr float DEFAULT_PEAK = 0.4f;

    void Add(const Samples& voice, float gain = 1) { AddAt(0, voice, gain); }
    void AddAt(float seconds, const Samples& voice, float gain = 1);
    // A few soft reflections of everything added so far; 0.2 is a small room.
    void AddRoom(float amount);
    // Makes it a seamless loop of this length: what rings on past the end is laid over the beginning.
    void LoopAt(float seconds);

    // How loud the finished sound is. Sounds that repeat with every move want about half the default.
    float peak = DEFAULT_PEAK;

    // A 16-bit WAV file: scaled to `peak`, its silent tail cut, its end faded. A loop stays whole.
    std::string ToWav() const;

private:
    Samples _samples;
    bool _loops = false;
};

} // namespace mirvel
