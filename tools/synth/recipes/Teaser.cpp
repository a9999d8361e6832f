// The sounds of the brain-teaser game.

#include "tools/synth/Recipe.h"

namespace mirvel {
namespace {

constexpr float BEAT_SECONDS = 0.4f;
constexpr int BEATS_PER_BAR = 8;
// Marks a silent beat. It must stay outside the steps the tunes use, which run from -2 to 5.
constexpr int REST = 99;

struct Bar {
    int bass; // In semitones; the tune is in steps of the scale.
    int tune[BEATS_PER_BAR];
};

constexpr Bar BARS[] = {
    {-24, {0, REST, 2, 3, REST, 2, REST, REST}},  {-27, {-1, REST, 0, 2, REST, 0, REST, REST}},
    {-19, {0, REST, 1, REST, 4, 3, REST, 1}},     {-17, {3, REST, REST, 1, REST, REST, -2, REST}},
    {-24, {2, REST, 3, 5, REST, 3, REST, REST}},  {-27, {4, REST, 3, 2, REST, 0, REST, REST}},
    {-19, {-1, REST, 0, REST, 1, REST, 2, REST}}, {-17, {1, REST, REST, -2, REST, REST, -1, REST}},
};

// A thoughtful stroll on the marimba.
const Recipe MUSIC("Teaser/music", [](Mix& mix) {
    float seconds = 0;
    for (const Bar& bar : BARS) {
        // The pad sits an octave above the bass and lasts 8 * 0.4 + 1 = 4.2 seconds, so it
        // overlaps the next bar by a second and hides the seam.
        mix.AddAt(seconds, Pad(Semitone(bar.bass + 12), BEATS_PER_BAR * BEAT_SECONDS + 1), 0.16f);
        mix.AddAt(seconds, Marimba(Semitone(bar.bass), 1.4f), 0.6f);
        mix.AddAt(seconds + 4 * BEAT_SECONDS, Marimba(Semitone(bar.bass + 7), 1.2f), 0.4f);
        for (const int step : bar.tune) {
            if (step != REST)
                mix.AddAt(seconds, Marimba(Pentatonic(step), 0.9f), 0.5f);
            // Rests advance the time too, which keeps every bar 3.2 seconds long.
            seconds += BEAT_SECONDS;
        }
    }
    mix.AddRoom(0.25f);
    // The loop point is the end of the last bar, 8 * 3.2 = 25.6 seconds, though the last pad,
    // begun at 22.4, still rings then.
    mix.LoopAt(seconds);
    mix.peak = 0.2f;
});

const Recipe WRONG("Teaser/wrong", [](Mix& mix) {
    mix.Add(Pop(330, 260, 0.12f));
    mix.AddAt(0.13f, Pop(260, 180, 0.2f));
    mix.peak = 0.25f;
});

} // namespace

} // namespace mirvel
