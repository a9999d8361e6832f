#pragma once

#include "engine/core/Callback.h"
#include "framework/game/GameName.h"
#include "games/tangram_block/model/tangram/TangramLevelData.h"

namespace mirvel::tangram {

// Reads the stages of the three tangram games from their packs, and writes the editor's files.
class TangramIOManager {
public:
    // Handed null for an entry that holds no record.
    using LevelCallback = Callback<void(const TangramLevelData*)>;

    static TangramIOManager& inst();

    // Calls back before it returns. An entry that is missing or unreadable is logged instead.
    void LoadLevelData(GameName gameName, GameMode mode, int level, const LevelCallback& callback) const;
    Result<> SaveLevelData(GameName gameName, const TangramLevelData& levelData) const;
};

} // namespace mirvel::tangram
