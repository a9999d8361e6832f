#pragma once

#include "tools/drive/player/Player.h"

namespace mirvel::drive {

// Plays the brain-teaser game. Like every pilot it may look at the scene, but acts only through the finger and the
// keys.
struct TeaserPilot {
    // A jump: from wherever the app is, through the menu, into a level (from 1), whatever is locked.
    static void Open(Player& player, int level);
    // Answers the open riddle and returns in the frame in which it is declared right.
    static void Solve(Player& player);
};

} // namespace mirvel::drive
