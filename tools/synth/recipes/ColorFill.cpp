#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// A drag plays these many times a second, so they are short and quiet.

// A snake squeezes into a cell, or draws back out of it.
const Recipe SNAKE_MOVE("colorfill/move", [](Mix& mix) {
    mix.Add(Pop(380, 620, 0.07f));
    mix.Add(Whoosh(1800, 3200, 0.06f), 0.15f);
    mix.peak = 0.2f;
});

const Recipe SNAKE_CLEAR("colorfill/clear", [](Mix& mix) {
    mix.Add(Pop(480, 280, 0.06f));
    mix.peak = 0.14f;
});

const Recipe LINE_MOVE("FillOneLine/move", [](Mix& mix) {
    mix.Add(Marimba(Pentatonic(1), 0.14f));
    mix.peak = 0.2f;
});

const Recipe LINE_CLEAR("FillOneLine/clear", [](Mix& mix) {
    mix.Add(Marimba(Pentatonic(-2), 0.09f));
    mix.peak = 0.14f;
});

} // namespace

} // namespace mirvel
