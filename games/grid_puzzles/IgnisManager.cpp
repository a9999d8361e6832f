/*
 * Loads the packages, parses the selected stage and starts the model with it. The chain ends
 * there, as OnLevelDataLoaded does not go on to AllLoaded.
 */
#include "games/grid_puzzles/IgnisManager.h"

#include "framework/loading/UIPackageName.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::grid_puzzles {

void IgnisManager::Init() {
    LoadUI(UIPackageName::IGNIS);
}

void IgnisManager::Dispose() {
    ForgetPackages();
    _modelIgnis.Dispose();
}

void IgnisManager::LoadLevelData() {
    // Without a parsed stage, the model keeps the level data it had.
    if (auto levelData = LoadSelectedStage<IgnisLevelData>(&IgnisLevelData::Parse))
        OnLevelDataLoaded(std::move(*levelData));
}

void IgnisManager::OnLevelDataLoaded(IgnisLevelData levelData) {
    _modelIgnis.levelData = std::move(levelData);
    _modelIgnis.Init(false);
}

void IgnisManager::AllLoaded() {
    ForgetPackages();
    PlayWindow::Enter(WindowId::IGNIS);
}

} // namespace mirvel::grid_puzzles
