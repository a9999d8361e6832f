#pragma once

#include "engine/core/Callback.h"
#include "framework/game/GameName.h"
#include "games/tangram_block/model/block/BlockLevelData.h"

namespace mirvel::block {

// Reads the shape-fitting game's stages from their packs, and writes single stages for the developers.
class BlockIOManager {
public:
    static BlockIOManager& inst();

    // Calls back before it returns. A missing or unsound stage is logged instead.
    void LoadLevelData(GameName gameName, GameMode mode, int level,
                       const Callback<void(const BlockLevelData&)>& callback) const;
    // Every game writes to the one folder; `mode` counts from 1.
    Result<> SaveLevelData(GameName gameName, int mode, int level, const BlockLevelData& levelData) const;
};

} // namespace mirvel::block
