#pragma once

#include "games/grid_puzzles/model/folding/FoldingBlocksGameModel.h"

// A stage stores where its colours end up, not how they get there. These searches find that out by the rules.
namespace mirvel::grid_puzzles {

// Cells that one colour can come to cover, and a way there.
struct Unfolding {
    Cells cells;
    std::vector<Direction> folds;
};

// Every such set of cells, once, while the other colours stay at their starts. The first is the colour's own start.
std::vector<Unfolding> ListUnfoldings(const FoldingBlocksLevelData& level, int color);

// The folds that put every colour into its solution place, colour by colour.
Result<std::vector<FoldingBlocksOperationModel>> FindAnswer(const FoldingBlocksLevelData& level);

} // namespace mirvel::grid_puzzles
