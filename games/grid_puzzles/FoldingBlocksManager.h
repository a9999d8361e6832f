#pragma once

#include "games/grid_puzzles/PuzzleEntry.h"
#include "games/grid_puzzles/model/folding/FoldingBlocksGameModel.h"

namespace mirvel::grid_puzzles {

// The folding game's entry object: packages, stage, the board's templates, window.
class FoldingBlocksManager : public PuzzleEntry {
public:
    void Init();
    void Dispose();

private:
    void OnPackagesLoaded() override { LoadLevelData(); }
    void LoadLevelData();
    void OnLevelDataLoaded(FoldingBlocksLevelData levelData);
    void LoadAssets();
    void AllLoaded();

    FoldingBlocksGameModel& _modelFoldingBlocks = FoldingBlocksGameModel::inst();
};

} // namespace mirvel::grid_puzzles
