#include "tools/synth/Recipe.h"

namespace mirvel {

namespace {

// Two notes that rise: the pair has met.
const Recipe LINK_COMPLETE("Flow/link_complete", [](Mix& mix) {
    mix.Add(Marimba(Pentatonic(2), 0.2f), 0.7f);
    mix.AddAt(0.06f, Marimba(Pentatonic(5)));
    mix.AddRoom(0.15f);
    mix.peak = 0.3f;
});

const Recipe CUT_OTHER_LINE("Flow/cut_other_line", [](Mix& mix) {
    mix.Add(Knock(1400, 0.03f), 0.5f);
    mix.Add(Pop(620, 300, 0.12f));
    mix.peak = 0.2f;
});

// A string that snaps round its peg.
const Recipe ADD_POINT("WeaveLine/AddPoint", [](Mix& mix) {
    mix.Add(Knock(700, 0.04f), 0.4f);
    mix.Add(Pluck(Pentatonic(0)));
    mix.AddAt(0.04f, Pluck(Pentatonic(3)), 0.6f);
    mix.peak = 0.28f;
});

} // namespace

} // namespace mirvel
