/*
 * Loads the selected stage, puts its data into the shared model and then asks for the window, so
 * that the data is in place before the window is requested.
 */
#include "games/mazedash/MazeMoreManager.h"

#include "engine/core/Log.h"
#include "framework/windows/WindowManager.h"
#include "games/mazedash/model/MazeMoreModel.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::mazedash {

void MazeMoreManager::Init() {
    const Result<std::string> text =
        GameLevelDataTool::ReadStage(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num);
    // A failed read is turned into a failed stage, so the one check below reports reading and
    // parsing errors alike.
    Result<MazeMoreLevelData> stage = text ? MazeMoreLevelData::FromJson(*text) : text.failure();
    if (!stage)
        return Log::Error("@MazeMoreManager cannot load {}: {}", GameSltInfo::key(), stage.error());
    OnLevelDataLoaded(std::move(*stage));
}

void MazeMoreManager::OnLevelDataLoaded(MazeMoreLevelData levelData) {
    MazeMoreModel::inst().levelData = std::move(levelData);
    AllLoaded();
}

void MazeMoreManager::AllLoaded() {
    WindowManager::Open(WindowId::MAZE_MORE);
}

} // namespace mirvel::mazedash
