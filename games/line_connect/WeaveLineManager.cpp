/*
 * Loads the UI packages, reads the selected stage, fills the model and opens the window, each step
 * starting the next. If a package or the stage fails to load, the chain ends there and no window
 * opens.
 */
#include "games/line_connect/WeaveLineManager.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/line_connect/model/weave/WeaveLineDefine.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"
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
    // A refused stage gives an empty result, and the model is not touched.
    if (auto levelData = LoadSelectedStage<WeaveLineLevelData>(&ParseWeaveLineStage))
        OnLevelDataLoaded(std::move(*levelData));
}

void WeaveLineManager::OnLevelDataLoaded(WeaveLineLevelData levelData) {
    // A stage is a guide level when its key is in the list.
    const bool isGuideLevel = std::ranges::count(WeaveLineDefine::LST_GUIDE_LEVEL, GameSltInfo::key()) > 0;
    WeaveLineModel::inst().Init(std::move(levelData), isGuideLevel);
    AllLoaded();
}

void WeaveLineManager::AllLoaded() {
    PlayWindow::Enter(WindowId::WEAVE_LINE);
}

} // namespace mirvel::line_connect
