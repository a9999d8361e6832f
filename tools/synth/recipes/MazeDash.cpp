#include "tools/synth/Recipe.h"
#include "tools/synth/Voices.h"

namespace mirvel {
namespace {

// A rush of air, and the bump at its end.
const Recipe MOVE("MazeDash/move", [](Mix& mix) {
    mix.Add(Whoosh(600, 1500, 0.1f), 0.6f);
    mix.AddAt(0.09f, Marimba(Pentatonic(-2), 0.15f));
    mix.peak = 0.25f;
});

const Recipe MOVE_FAIL("MazeDash/move_fail", [](Mix& mix) {
    mix.Add(Knock(170, 0.12f));
    mix.peak = 0.25f;
});

const Recipe FINISH("MazeDash/finish", [](Mix& mix) {
    for (int note = 0; note < 5; ++note)
        mix.AddAt(0.06f * note, Pluck(Pentatonic(2 * note - 1)));
    mix.AddRoom(0.15f);
    mix.peak = 0.35f;
});

const Recipe USE_TIP("MazeDash/use_tip", [](Mix& mix) {
    mix.Add(Bell(Pentatonic(5), 0.3f));
    mix.AddAt(0.07f, Bell(Pentatonic(8), 0.4f));
    mix.peak = 0.22f;
});

const Recipe RESET("MazeDash/reset", [](Mix& mix) {
    mix.Add(Whoosh(1600, 400));
    mix.peak = 0.2f;
});

// A key's and a lock's sound repeat at every step of the dash that took them, so all of these are short and soft.
Recipe Disappearance(const std::string& item, Samples (*voice)()) {
    return Recipe("MazeDash/" + item + "_disappear", [voice](Mix& mix) {
        mix.Add(voice());
        mix.peak = 0.12f;
    });
}

const Recipe ITEMS[] = {
    Disappearance("breakable_wall", [] { return Whoosh(900, 200, 0.16f); }),
    Disappearance("direction", [] { return Pop(500, 800, 0.07f); }),
    Disappearance("transfer", [] { return Pop(300, 1200, 0.16f); }),
    Disappearance("key", [] { return Bell(Pentatonic(9), 0.12f); }),
    Disappearance("lock", [] { return Knock(700, 0.06f); }),
};

} // namespace
} // namespace mirvel
