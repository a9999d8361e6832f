#pragma once

#include "engine/core/Random.h"
#include "tools/drive/player/Player.h"

namespace mirvel::drive {

// A finger and a keyboard without a plan. The player must outlive it.
class Monkey {
public:
    Monkey(Player& player, uint64_t seed) : _player(player), _random(seed) {}

    // One tap, stroke, key, pause or wait.
    void Act();
    // One tap or stroke where the games have their boards.
    void TouchBoard();
    // Waits, presses the back key and taps every control, until the screen changes. False if it never does.
    bool FindWayOut();

    // Which windows and scenes are up.
    static std::string ScreenName();

private:
    Vec2 Anywhere();
    Vec2 OnTheBoard();
    void TapControl();
    void Scribble();

    Player& _player;
    Random _random;
};

} // namespace mirvel::drive
