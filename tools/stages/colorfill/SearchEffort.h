#pragma once

#include "games/colorfill/model/rules/ColorFillTool.h"

// A backtracking player for the levels of both games. It extends the path with the fewest moves first and backs
// up as soon as a cell is out of reach or there are more dead ends than paths. It obeys arrows and limit numbers;
// locks only order the paths, so it ignores them. The rules are asked about the level and are left as they are.
namespace mirvel::stages {

// The binary logarithm of the moves that it tries before it finds a filling, averaged over several orders of trying.
double SearchEffort(const colorfill::ColorFillTool& rules);

// False too when counting takes too long.
bool HasAtMostSolutions(const colorfill::ColorFillTool& rules, int most);

} // namespace mirvel::stages
