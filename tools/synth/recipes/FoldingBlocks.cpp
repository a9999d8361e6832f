#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// Air under the turning sheet, then wood on wood as its half second ends.
const Recipe FOLD("FoldingBlocks/fold", [](Mix& mix) {
    mix.Add(Pop(360, 520, 0.07f), 0.45f);
    mix.AddAt(0.05f, Whoosh(500, 1500, 0.36f), 0.4f);
    mix.AddAt(0.47f, Knock(240, 0.1f));
    mix.AddAt(0.47f, Marimba(Pentatonic(0), 0.25f), 0.5f);
    mix.peak = 0.28f;
});

const Recipe UNDO("FoldingBlocks/undo", [](Mix& mix) {
    mix.Add(Whoosh(1400, 450, 0.32f), 0.6f);
    mix.AddAt(0.36f, Knock(330), 0.6f);
    mix.peak = 0.18f;
});

// The sheet bumps at the top of its swing and sinks back.
const Recipe REFUSE("FoldingBlocks/refuse", [](Mix& mix) {
    mix.Add(Whoosh(500, 900, 0.14f), 0.35f);
    mix.AddAt(0.14f, Knock(150));
    mix.AddAt(0.15f, Pop(300, 190, 0.16f), 0.6f);
    mix.peak = 0.22f;
});

} // namespace

} // namespace mirvel
