#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// A ratchet: the pipe gives, then seats itself as its quarter turn ends.
const Recipe PIPE_CLICK("Plumber/pipe_click", [](Mix& mix) {
    mix.Add(Knock(900, 0.04f), 0.6f);
    mix.AddAt(0.02f, Pop(330, 560, 0.08f), 0.5f);
    mix.AddAt(0.08f, Knock(520));
    mix.peak = 0.25f;
});

} // namespace

} // namespace mirvel
