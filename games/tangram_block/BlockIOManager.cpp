/*
 * Loads block levels through the shared stage loader and writes edited ones back as JSON.
 */
#include "games/tangram_block/BlockIOManager.h"

#include "framework/editing/EditorFiles.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"

namespace mirvel::block {

BlockIOManager& BlockIOManager::inst() {
    static BlockIOManager manager;
    return manager;
}

void BlockIOManager::LoadLevelData(GameName gameName, GameMode mode, int level,
                                   const Callback<void(const BlockLevelData&)>& callback) const {
    // When nothing is loaded the callback isn't called, and the caller gets no other sign.
    if (const auto levelData = LoadStage<BlockLevelData>(gameName, mode, level, &BlockLevelData::Parse))
        callback(*levelData);
}

// The game name is ignored: the file depends on mode and level alone.
Result<> BlockIOManager::SaveLevelData(GameName, int mode, int level, const BlockLevelData& levelData) const {
    return EditorFiles::Write(EditorFiles::StageFile("Block", StageKey(mode, level)), levelData.ToJson());
}

} // namespace mirvel::block
