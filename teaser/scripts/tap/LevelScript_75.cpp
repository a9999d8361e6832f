/*
 * Moves a light from bulb to bulb while running; the button starts and stops it, and Step judges
 * the stop.
 */
#include "teaser/scripts/tap/LevelScript_75.h"

namespace mirvel::teaser {
namespace {

constexpr int SHORT_BULB = 2;
constexpr float SHORT_SECONDS = 0.1f;
constexpr float LONG_SECONDS = 0.5f;

} // namespace

void LevelScript_75::OnStart() {
    _bulbDone->SetActive(false);
    // With only three bulbs _count would wrap from 2 to 0 and never reach the winning 3.
    Require(std::ssize(_arrBulb) > SHORT_BULB + 1, "four bulbs");
}

void LevelScript_75::Step() {
    if (_running)
        Flicker();
    if (!IsPressed(_buttonStart))
        return;
    _running = !_running;
    // _count is already one ahead of the light, so 3 means that it rests on index 2.
    if (!_running && _count == SHORT_BULB + 1) {
        game()._checkDone = true;
        Right();
    }
}

void LevelScript_75::Flicker() {
    _bulbDone->SetActive(true);
    if (_time > 0) {
        _time -= Time::delta();
        return;
    }
    _time = _count == SHORT_BULB ? SHORT_SECONDS : LONG_SECONDS;
    _bulbDone->SetPosition(_arrBulb[_count]->position());
    _count = (_count + 1) % static_cast<int>(_arrBulb.size());
}

} // namespace mirvel::teaser
