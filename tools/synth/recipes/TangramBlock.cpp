#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// A thin wooden tile laid on a table.
const Recipe PLACE_PIECE("Tangram/placeShape", [](Mix& mix) {
    mix.Add(Knock(620, 0.06f));
    mix.AddAt(0.01f, Marimba(Pentatonic(0), 0.18f), 0.45f);
    mix.peak = 0.25f;
});

// A heavier block that drops into its socket.
const Recipe PLACE_BLOCK("Block/placeShape", [](Mix& mix) {
    mix.Add(Pop(240, 420, 0.07f), 0.6f);
    mix.AddAt(0.03f, Knock(340, 0.09f));
    mix.peak = 0.25f;
});

// Rises with the light that sweeps over the board.
const Recipe FINISH("Tangram/finish", [](Mix& mix) {
    for (int step = 0; step < 6; ++step)
        mix.AddAt(0.1f + 0.08f * step, Bell(Pentatonic(step), 0.5f), 0.6f);
    mix.AddAt(0.1f, Pad(Pentatonic(-5), 0.9f), 0.35f);
    mix.AddRoom(0.2f);
});

} // namespace

} // namespace mirvel
