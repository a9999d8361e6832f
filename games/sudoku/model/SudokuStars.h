// Rates a win from one to three stars by the time it took.
#pragma once

#include "framework/game/GameName.h"

namespace mirvel::sudoku {

// A mode that sudoku does not have gives 1 from both.
int GetGameStar(GameMode mode, int useSecond);
// The most seconds that still earn three stars, or for any lower `star` two.
int GetStarNeedTime(GameMode mode, int star);

} // namespace mirvel::sudoku
