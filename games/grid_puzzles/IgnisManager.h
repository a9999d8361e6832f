#pragma once

#include "games/grid_puzzles/PuzzleEntry.h"
#include "games/grid_puzzles/model/ignis/IgnisModel.h"

namespace mirvel::grid_puzzles {

// The fire game's entry object. It loads the stage into the model and goes no further.
class IgnisManager : public PuzzleEntry {
public:
    void Init();
    void Dispose();

    // The steps that would follow, if the game had a view.
    void LoadAssets() {}
    void AllLoaded();

private:
    void OnPackagesLoaded() override { LoadLevelData(); }
    void LoadLevelData();
    void OnLevelDataLoaded(IgnisLevelData levelData);

    IgnisModel& _modelIgnis = IgnisModel::inst();
};

} // namespace mirvel::grid_puzzles
