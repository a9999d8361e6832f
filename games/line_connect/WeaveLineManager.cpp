#include "games/line_connect/WeaveLineManager.h"

#include "engine/core/Log.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/line_connect/model/weave/WeaveLineDefine.h"
#include "games/line_connect/model/weave/WeaveLineFormat.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::line_connect {

void WeaveLineManager::Init() {
    if (UITool::LoadUIPackage(UIPackageName::COMMON) && UITool::LoadUIPackage(UIPackageName::WEAVE_LINE))
        LoadLevelData();
}

// A window that is still open must not outlive the stage it shows.
void WeaveLineManager::Dispose() {
    WindowManager::Close(WindowId::WEAVE_LINE, false);
    WeaveLineModel::inst().Dispose();
}

void WeaveLineManager::LoadLevelData() {
    GameLevelDataTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                     {this, &WeaveLineManager::OnLevelDataLoaded});
}

void WeaveLineManager::OnLevelDataLoaded(const std::string& text) {
    const std::string key = StageKey(LevelOf(GameSltInfo::mode), GameSltInfo::num);
    Result<WeaveLineLevelData> levelData = ParseWeaveLineStage(text);
    if (!levelData)
        return Log::Error("@WeaveLineManager bad stage {}: {}", key, levelData.error());
    WeaveLineModel::inst().Init(std::move(*levelData), std::ranges::count(WeaveLineDefine::LST_GUIDE_LEVEL, key) > 0);
    AllLoaded();
}

void WeaveLineManager::AllLoaded() {
    PlayWindow::Enter(WindowId::WEAVE_LINE);
}

} // namespace mirvel::line_connect
