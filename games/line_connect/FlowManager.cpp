/*
 * Takes the selected stage to the screen in one chain: packages, stage data, model, window. A
 * failure on the way ends the chain before a window opens. Dispose closes both windows and empties
 * the model.
 */
#include "games/line_connect/FlowManager.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/line_connect/FlowIOManager.h"
#include "games/line_connect/model/flow/FlowModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::line_connect {

void FlowManager::Init() {
    if (UITool::LoadUIPackage(UIPackageName::COMMON) && UITool::LoadUIPackage(UIPackageName::FLOW))
        LoadLevelData();
}

// The window of the stage before must not outlive it, and a stage that is refused next must not find it in the model.
void FlowManager::Dispose() {
    for (const WindowId window : {WindowId::FLOW_RECT, WindowId::FLOW_HEXES})
        WindowManager::Close(window, false);
    FlowModel::inst().levelData = {};
}

void FlowManager::LoadLevelData() {
    FlowIOManager::inst().LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                        {this, &FlowManager::OnLevelDataLoaded});
}

void FlowManager::OnLevelDataLoaded(FlowLevelData levelData) {
    // The selection overrides the file, where both numbers may be absent and then read as 0.
    levelData.mode = LevelOf(GameSltInfo::mode);
    levelData.level = GameSltInfo::num;
    FlowModel::inst().levelData = std::move(levelData);
    AllLoaded();
}

void FlowManager::AllLoaded() {
    // Only Hexes has a window of its own; Rect, Briedges and Warps share the other.
    const bool isHexes = FlowModel::inst().levelData.levelType == FlowLevelType::Hexes;
    PlayWindow::Enter(isHexes ? WindowId::FLOW_HEXES : WindowId::FLOW_RECT);
}

} // namespace mirvel::line_connect
