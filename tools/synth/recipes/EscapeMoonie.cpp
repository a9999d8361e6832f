#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// A wooden block that slides the last bit and seats itself.
const Recipe MOVE_END("Escape/move_end", [](Mix& mix) {
    mix.Add(Knock(330, 0.09f));
    mix.AddAt(0.03f, Knock(620, 0.05f), 0.4f);
    mix.peak = 0.3f;
});

// Out through the door, and up the scale.
const Recipe ESCAPE("Escape/escape", [](Mix& mix) {
    mix.Add(Whoosh(400, 2400, 0.35f), 0.7f);
    for (int step = 0; step < 4; ++step)
        mix.AddAt(0.08f + 0.07f * step, Marimba(Pentatonic(2 + step)), 0.8f);
    mix.AddAt(0.38f, Bell(Pentatonic(7)), 0.6f);
    mix.peak = 0.4f;
});

// A soft ball against a wall.
const Recipe BUMP("Moonie/move", [](Mix& mix) {
    mix.Add(Pop(520, 300, 0.1f));
    mix.Add(Knock(200, 0.07f), 0.5f);
    mix.peak = 0.28f;
});

} // namespace

} // namespace mirvel
