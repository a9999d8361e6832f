#include "games/line_connect/FlowIOManager.h"

#include "engine/core/Log.h"
#include "framework/editing/EditorFiles.h"
#include "games/line_connect/model/flow/FlowFormat.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::line_connect {

FlowIOManager& FlowIOManager::inst() {
    static FlowIOManager manager;
    return manager;
}

void FlowIOManager::LoadLevelData(GameName gameName, GameMode mode, int level,
                                  const Callback<void(FlowLevelData)>& callback) const {
    const auto onText = [&](const std::string& text) {
        Result<FlowLevelData> levelData = ParseFlowStage(text);
        if (!levelData)
            return Log::Error("@FlowIOManager bad stage {}: {}", StageKey(LevelOf(mode), level), levelData.error());
        callback(std::move(*levelData));
    };
    GameLevelDataTool::LoadLevelData(gameName, mode, level, Detached{onText});
}

Result<> FlowIOManager::SaveLevelData(GameName gameName, const FlowLevelData& levelData) const {
    const char* folder = gameName == GameName::FLOW ? "Flow" : "FlowExtend";
    const std::string key = StageKey(levelData.mode, levelData.level);
    return EditorFiles::Write(fmt::format("Assets/Resources/bundle/{}/{}.json", folder, key), ToJson(levelData));
}

} // namespace mirvel::line_connect
