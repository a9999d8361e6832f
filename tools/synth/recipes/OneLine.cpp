#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

constexpr int LINK_SOUND_COUNT = 15;
// The streak starts below C5, so that its top stays gentle.
constexpr int FIRST_LINK_STEP = -6;

void ComposeLink(Mix& mix, int number) {
    const float pitch = Pentatonic(FIRST_LINK_STEP + number - 1);
    mix.Add(Marimba(pitch, 0.4f));
    mix.Add(Pluck(pitch, 0.3f), 0.45f);
    mix.AddRoom(0.12f);
    mix.peak = 0.24f;
}

const bool LINKS_REGISTERED = [] {
    for (int number = 1; number <= LINK_SOUND_COUNT; ++number)
        Recipe("OneLine/1line_connect" + std::to_string(number), [number](Mix& mix) { ComposeLink(mix, number); });
    return true;
}();

const Recipe LINK_POINT("OneLine/link_point", [](Mix& mix) { ComposeLink(mix, 1); });

const Recipe SHOW_TIP("OneLine/show_tip", [](Mix& mix) {
    mix.Add(Bell(Pentatonic(5), 0.3f), 0.6f);
    mix.AddAt(0.06f, Bell(Pentatonic(8), 0.4f));
    mix.peak = 0.2f;
});

// A harp run, as long as the light takes along the stroke.
const Recipe COMPLETE("OneLine/complete", [](Mix& mix) {
    for (int step = 0; step < 10; ++step)
        mix.AddAt(0.05f * step, Pluck(Pentatonic(step), 0.35f), 0.6f);
    mix.AddAt(0.5f, Bell(Pentatonic(10), 0.55f));
    mix.AddRoom(0.2f);
    mix.peak = 0.3f;
});

} // namespace

} // namespace mirvel
