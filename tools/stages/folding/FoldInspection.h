#pragma once

#include "games/grid_puzzles/model/folding/FoldingBlocksLevelData.h"
#include "tools/stages/frame/StageMaker.h"

namespace mirvel::stages {

// The kinds of piece that InspectFolds tells apart.
std::vector<std::string> FoldKinds();

// Plays the stage's answer and its tutorial, and requires that the board can be filled in one way only.
// The difficulty counts the answer's folds and the positions into which legal wrong folds can lead a colour.
Result<StageFacts> InspectFolds(const grid_puzzles::FoldingBlocksLevelData& level);

} // namespace mirvel::stages
