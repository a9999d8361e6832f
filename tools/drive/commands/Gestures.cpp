// Commands that do what a player does.
#include "engine/loop/Engine.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

// How many characters Fill can clear; a longer text would keep its remainder in front of the new
// one.
constexpr int LONGEST_FIELD = 64;

// A comma marks a point on the screen, as in "120,300"; a word without one is taken as a path. A
// path must therefore hold no comma.
void Tap(Player& player, const Arguments& words) {
    if (words[0].find(',') == std::string::npos)
        player.Tap(words[0]);
    else
        player.Tap(words.Point(player, 0));
}

// The first word is the start and the others are the stops in order, so "drag" with three points
// makes one gesture with a bend.
void Drag(Player& player, const Arguments& words) {
    std::vector points{words.Point(player, 0)};
    for (size_t i = 1; i < words.size(); ++i)
        points.push_back(words.Point(player, i));
    player.Drag(points);
}

// The tap comes first because keys go to the field that has the focus. The old text is then
// removed by Backspace, as a player would do it, before the new one is typed.
void Fill(Player& player, const Arguments& words) {
    player.Tap(words[0]);
    for (int i = 0; i < LONGEST_FIELD; ++i)
        player.PressKey(Key::Backspace);
    player.Type(words[1]);
}

// "poke" reads its word as a point without the test for a comma that "tap" makes.
const bool registered = RegisterCommands({
    {"tap", Tap},
    {"poke", [](auto& p, auto& w) { p.Tap(w.Point(p, 0)); }},
    {"drag", Drag},
    {"press", [](auto& p, auto& w) { p.Press(w.Point(p, 0)); }},
    {"move", [](auto& p, auto& w) { p.MoveTo(w.Point(p, 0)); }},
    {"slide", [](auto& p, auto& w) { p.SlideTo(w.Point(p, 0)); }},
    {"release", [](auto& p, auto&) { p.Release(); }},
    {"wheel", [](auto& p, auto& w) { p.Wheel(w.Point(p, 0), w.Float(1)); }},
    {"pin", [](auto& p, auto& w) { p.Pin(w.Point(p, 0)); }},
    {"back", [](auto& p, auto&) { p.PressKey(Key::Escape); }},
    {"key", [](auto& p, const Arguments& w) { p.PressKey(w.Enum<Key>(0)); }},
    {"type", [](auto& p, auto& w) { p.Type(w[0]); }},
    {"fill", Fill},
    {"wait", [](auto& p, auto& w) { p.Wait(w.Float(0)); }},
    {"pause", [](auto&, auto&) { Engine::SetPaused(true); }},
    {"resume", [](auto&, auto&) { Engine::SetPaused(false); }},
    {"screenshot", [](auto& p, auto& w) { p.Screenshot(w[0]); }},
});

} // namespace
} // namespace mirvel::drive
