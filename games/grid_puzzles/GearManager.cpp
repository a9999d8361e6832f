/*
 * Takes the gear game from its packages to its window: the stage is parsed, stored in the model
 * and started there. If no stage comes back, the chain ends in LoadLevelData.
 */
#include "games/grid_puzzles/GearManager.h"

#include "framework/loading/UIPackageName.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::grid_puzzles {

void GearManager::Init() {
    LoadUI(UIPackageName::GEAR);
}

void GearManager::Dispose() {
    ForgetPackages();
    _modelGear.Dispose();
}

void GearManager::LoadLevelData() {
    if (auto levelData = LoadSelectedStage<GearLevelData>(&GearLevelData::Parse))
        OnLevelDataLoaded(std::move(*levelData));
}

void GearManager::OnLevelDataLoaded(GearLevelData levelData) {
    _modelGear.levelData = std::move(levelData);
    // The level has to be stored first, since Init is handed only the mode and stage number.
    _modelGear.Init(SelectedPlace());
    AllLoaded();
}

void GearManager::AllLoaded() {
    ForgetPackages();
    PlayWindow::Enter(WindowId::GEAR_GAME);
}

} // namespace mirvel::grid_puzzles
