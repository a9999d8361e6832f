#pragma once

#include "games/grid_puzzles/PuzzleEntry.h"
#include "games/grid_puzzles/model/shikaku/ShikakuGameModel.h"

namespace mirvel::grid_puzzles {

// The region-painting game's entry object. It loads the shapes, once, and the stage into the rules;
// no window is registered for them.
class ShikakuGameManager : public PuzzleEntry {
public:
    void Init();
    void Dispose();

private:
    void OnPackagesLoaded() override;
    void LoadShapeData();
    void LoadLevelData();
    void OnLevelDataLoaded(ShikakuLevelData levelData);
    void AllLoaded();

    ShikakuGameModel& _modelShikakuGame = ShikakuGameModel::inst();
};

} // namespace mirvel::grid_puzzles
