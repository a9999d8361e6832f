#pragma once

#include "games/grid_puzzles/PuzzleEntry.h"
#include "games/grid_puzzles/model/gear/GearGameModel.h"

namespace mirvel::grid_puzzles {

// The gear game's entry object. It loads the stage into the rules; no window is registered for them.
class GearManager : public PuzzleEntry {
public:
    void Init();
    void Dispose();

private:
    void OnPackagesLoaded() override { LoadLevelData(); }
    void LoadLevelData();
    void OnLevelDataLoaded(GearLevelData levelData);
    void AllLoaded();

    GearGameModel& _modelGear = GearGameModel::inst();
};

} // namespace mirvel::grid_puzzles
