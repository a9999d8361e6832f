#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Result.h"
#include "framework/game/GameName.h"
#include "games/line_connect/model/flow/FlowLevelData.h"

namespace mirvel::line_connect {

// Reads line-connect stages from the packs, and writes single stages for the developers.
class FlowIOManager {
public:
    static FlowIOManager& inst();

    // Calls back before it returns. A missing or unsound stage is logged instead.
    void LoadLevelData(GameName gameName, GameMode mode, int level,
                       const Callback<void(FlowLevelData)>& callback) const;
    // The file is named after the record's mode and level; `mirvel-stages pack` takes it into a pack.
    Result<> SaveLevelData(GameName gameName, const FlowLevelData& levelData) const;
};

} // namespace mirvel::line_connect
