/*
 * Joins the stage format to storage: loading hands a parsed stage to a callback, and saving writes
 * a record as JSON into a file of its own.
 */
#include "games/line_connect/FlowIOManager.h"

#include "framework/editing/EditorFiles.h"
#include "games/line_connect/model/flow/FlowFormat.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"

namespace mirvel::line_connect {

FlowIOManager& FlowIOManager::inst() {
    static FlowIOManager manager;
    return manager;
}

// The callback runs only for a stage that ParseFlowStage accepted; the caller gets no word of a
// failure.
void FlowIOManager::LoadLevelData(GameName gameName, GameMode mode, int level,
                                  const Callback<void(FlowLevelData)>& callback) const {
    if (auto levelData = LoadStage<FlowLevelData>(gameName, mode, level, &ParseFlowStage))
        callback(std::move(*levelData));
}

Result<> FlowIOManager::SaveLevelData(GameName gameName, const FlowLevelData& levelData) const {
    // Any game but FLOW goes to the second folder.
    const char* folder = gameName == GameName::FLOW ? "Flow" : "FlowExtend";
    const std::string key = StageKey(levelData.mode, levelData.level);
    return EditorFiles::Write(EditorFiles::StageFile(folder, key), ToJson(levelData));
}

} // namespace mirvel::line_connect
