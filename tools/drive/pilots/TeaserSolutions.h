#pragma once

#include "tools/drive/player/Player.h"

namespace mirvel::drive {

// Makes the moves that solve the riddle of that name, which has just opened.
void PlayTeaserSolution(Player& player, const std::string& riddle);

} // namespace mirvel::drive
