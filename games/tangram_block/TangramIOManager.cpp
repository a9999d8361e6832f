/*
 * Passes stage text from the packs through the parser to the caller, and writes records to the
 * editor's folder. Reading checks only that a record can be parsed; whether it can be played is
 * left to the caller.
 */
#include "games/tangram_block/TangramIOManager.h"

#include "engine/core/Log.h"
#include "framework/editing/EditorFiles.h"
#include "games/tangram_block/model/tangram/TangramDefine.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::tangram {

TangramIOManager& TangramIOManager::inst() {
    static TangramIOManager manager;
    return manager;
}

void TangramIOManager::LoadLevelData(GameName gameName, GameMode mode, int level, const LevelCallback& callback) const {
    const auto onText = [&](const std::string& text) {
        // Blank text is no error: the editor answers the null with a new stage, while
        // TangramManager refuses it.
        if (Trim(text).empty())
            return callback(nullptr);
        const Result<TangramLevelData> levelData = TangramLevelData::Parse(text);
        if (!levelData)
            return Log::Error("@TangramIOManager bad stage {}: {}", StageKey(LevelOf(mode), level), levelData.error());
        callback(&*levelData);
    };
    // onText holds its captures by reference, which works because it runs before this call
    // returns.
    GameLevelDataTool::LoadLevelData(gameName, mode, level, Detached{onText});
}

Result<> TangramIOManager::SaveLevelData(GameName gameName, const TangramLevelData& levelData) const {
    const std::string key = StageKey(levelData.mode, levelData.level);
    return EditorFiles::Write(EditorFiles::StageFile(FolderOf(gameName), key), levelData.ToJson());
}

} // namespace mirvel::tangram
