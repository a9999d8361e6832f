#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// A wooden tile set down.
const Recipe INPUT_NUM("Sudoku/input_num", [](Mix& mix) {
    mix.Add(Knock(700, 0.05f), 0.5f);
    mix.Add(Marimba(Pentatonic(2), 0.25f));
    mix.peak = 0.28f;
});

// Two low notes, falling: a doubt, not a scolding.
const Recipe INPUT_ERROR("Sudoku/input_error", [](Mix& mix) {
    mix.Add(Marimba(Semitone(-8), 0.16f));
    mix.AddAt(0.1f, Marimba(Semitone(-13), 0.28f));
    mix.peak = 0.28f;
});

// An eraser, there and back.
const Recipe CLEAR_TIP("Sudoku/clear_tip", [](Mix& mix) {
    mix.Add(Whoosh(900, 1800, 0.09f));
    mix.AddAt(0.08f, Whoosh(1700, 700, 0.13f), 0.8f);
    mix.peak = 0.2f;
});

// A run up the scale that follows the ripple along the house.
const Recipe AREA_COMPLETE("Sudoku/area_complete", [](Mix& mix) {
    for (int note = 0; note < 4; ++note)
        mix.AddAt(0.06f + 0.07f * static_cast<float>(note), Bell(Pentatonic(3 + note), 0.45f));
    mix.peak = 0.3f;
});

} // namespace

} // namespace mirvel
