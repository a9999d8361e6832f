#pragma once

#include "engine/core/Random.h"
#include "games/grid_puzzles/model/folding/FoldingBlocksLevelData.h"
#include "tools/stages/grid/Grid.h"

namespace mirvel::stages {

struct FoldRecipe {
    Grid room; // At most 11 x 12.
    int colors = 1;
    int irregular = 0;      // So many seeds are not full rectangles, and leave gaps for other colours to fold into.
    bool scattered = false; // The cells of those may touch at their corners only.
};

// True when the seed is not a full rectangle.
bool IsIrregular(const grid_puzzles::Cells& seed);

// Unfolds random seeds and packs the sheets they make, each as snugly as it fits, then crops the board.
// Fails when the result is ragged.
Result<grid_puzzles::FoldingBlocksLevelData> LayOutFolds(const FoldRecipe& recipe, Random& random);

} // namespace mirvel::stages
