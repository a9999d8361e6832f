#pragma once

#include "tools/stages/mazedash/MazeSketch.h"

namespace mirvel::mazedash {

struct DifficultyRange {
    int easiest = 0;
    int hardest = 0;

    int DistanceTo(int difficulty) const { return std::abs(difficulty - std::clamp(difficulty, easiest, hardest)); }
};

// Draws one maze and varies it, keeping each variation that comes closer to the range; fails when that stalls.
// It rates the variations on MazeDashModel::inst(), which must hold the configuration.
Result<MazeDashLevelData> SearchMaze(const MazeRecipe& recipe, DifficultyRange range, Random& random);

} // namespace mirvel::mazedash
