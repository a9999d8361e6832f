#pragma once

#include "engine/core/Callback.h"
#include "framework/game/GameName.h"
#include "games/colorfill/model/stage/LevelData.h"

namespace mirvel::colorfill {

// Reads levels of either game from its packs.
class ColorFillLoadTool {
public:
    // Calls back before it returns. A missing or unsound level is logged instead.
    // Whether the packs hold the level at all, sound or not.
    static bool HasLevelData(GameMode mode, int level, GameName gameName);
    static void LoadLevelData(GameMode mode, int level, const Callback<void(const LevelData&)>& callBack,
                              GameName gameName);
};

} // namespace mirvel::colorfill
