// The sounds that every screen and game shares.

#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

const Recipe BUTTON_CLICK("button_click", [](Mix& mix) {
    mix.Add(Pop(420, 760, 0.09f));
    mix.Add(Knock(1100, 0.03f), 0.25f);
    mix.peak = 0.25f;
});

// A run up the chord that lands on a ringing octave.
const Recipe FINISH("finish", [](Mix& mix) {
    float seconds = 0;
    for (const int step : {0, 2, 3, 5}) {
        mix.AddAt(seconds, Marimba(Pentatonic(step), 0.5f), 0.8f);
        seconds += 0.085f;
    }
    for (const int step : {5, 7, 8}) {
        mix.AddAt(seconds, Bell(Pentatonic(step), 1.1f), 0.4f);
        seconds += 0.025f;
    }
    for (const int step : {-5, -2, 2})
        mix.AddAt(0.22f, Pad(Pentatonic(step), 1.1f), 0.2f);
    mix.AddRoom(0.2f);
    mix.peak = 0.5f;
});

const Recipe PAGE_CHANGE("ui_stagechange", [](Mix& mix) {
    mix.Add(Whoosh(500, 1800, 0.2f));
    mix.AddAt(0.11f, Marimba(Pentatonic(3), 0.15f), 0.25f);
    mix.peak = 0.2f;
});

// Played once for every coin that lands, so it is short and quiet.
const Recipe COIN_MOVE("Common/coin_move", [](Mix& mix) {
    mix.Add(Bell(Pentatonic(8), 0.12f), 0.7f);
    mix.AddAt(0.05f, Bell(Pentatonic(10), 0.3f));
    mix.peak = 0.18f;
});

} // namespace

} // namespace mirvel
