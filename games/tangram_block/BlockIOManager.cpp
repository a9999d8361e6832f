#include "games/tangram_block/BlockIOManager.h"

#include "engine/core/Log.h"
#include "framework/editing/EditorFiles.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::block {

BlockIOManager& BlockIOManager::inst() {
    static BlockIOManager manager;
    return manager;
}

void BlockIOManager::LoadLevelData(GameName gameName, GameMode mode, int level,
                                   const Callback<void(const BlockLevelData&)>& callback) const {
    const auto onText = [&](const std::string& text) {
        const Result<BlockLevelData> levelData = BlockLevelData::Parse(text);
        if (!levelData)
            return Log::Error("@BlockIOManager bad stage {}: {}", StageKey(LevelOf(mode), level), levelData.error());
        callback(*levelData);
    };
    GameLevelDataTool::LoadLevelData(gameName, mode, level, Detached{onText});
}

Result<> BlockIOManager::SaveLevelData(GameName, int mode, int level, const BlockLevelData& levelData) const {
    return EditorFiles::Write(fmt::format("Assets/Resources/bundle/Block/{}.json", StageKey(mode, level)),
                              levelData.ToJson());
}

} // namespace mirvel::block
