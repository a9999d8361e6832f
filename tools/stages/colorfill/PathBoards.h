#pragma once

#include "engine/core/Random.h"
#include "engine/core/Result.h"
#include "games/colorfill/model/stage/LevelData.h"
#include "tools/stages/grid/Grid.h"

// The solved boards that the levels of both games start from.
namespace mirvel::stages {

struct ColoredPath {
    colorfill::ColorType colour;
    std::vector<int> cells;
};

// One path through a whole board but for about so many scattered holes. No row or column is left empty.
Result<std::vector<int>> PathAroundHoles(Grid grid, int holes, Random& random);

// The level, without marks, that these paths solve. Every other cell is a hole.
colorfill::LevelData LevelSolvedBy(Grid grid, const std::vector<ColoredPath>& paths);

} // namespace mirvel::stages
