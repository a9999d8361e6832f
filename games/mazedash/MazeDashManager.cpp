/*
 * Starts and ends a round of the maze. Init goes through packages, data, assets, backup and window
 * in that order, and a failure on the way ends it before the window opens; Dispose clears both
 * shared models.
 */
#include "games/mazedash/MazeDashManager.h"

#include "engine/core/Log.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/mazedash/MazeDashIOTool.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"
#include "games/mazedash/view/MazeDashAssetModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::mazedash {
namespace {

Result<> LoadSelectedStage() {
    Result<MazeDashConfigData> config = MazeDashIOTool::LoadConfigData();
    if (!config)
        return config.failure();
    // The config and the stage are both read before the model is touched, so if either cannot be
    // read the model stays as it was.
    Result<MazeDashLevelData> stage =
        MazeDashIOTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num);
    if (!stage)
        return stage.failure();
    MazeDashModel::inst().configData = std::move(*config);
    return MazeDashModel::inst().Load(std::move(*stage));
}

} // namespace

void MazeDashManager::Init() {
    if (!UITool::LoadUIPackage(UIPackageName::COMMON) || !UITool::LoadUIPackage(UIPackageName::MAZE_DASH))
        return;
    if (const Result<> loaded = LoadSelectedStage(); !loaded)
        return Log::Error("@MazeDashManager cannot play {}: {}", GameSltInfo::key(), loaded.error());
    MazeDashAssetModel::inst().Init(MazeDashModel::inst().configData);
    // Taken from the freshly loaded model, before the window opens and play can change it.
    MazeDashModelTool::BackUpModel();
    PlayWindow::Enter(WindowId::MAZE_DASH);
}

void MazeDashManager::Dispose() {
    MazeDashModel::inst().Dispose();
    MazeDashAssetModel::inst().Dispose();
}

} // namespace mirvel::mazedash
