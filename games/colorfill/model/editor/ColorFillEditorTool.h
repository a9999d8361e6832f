#pragma once

#include "engine/core/Result.h"
#include "framework/game/GameName.h"
#include "games/colorfill/model/stage/LevelData.h"

namespace mirvel::colorfill {

// Writes the level files that `mirvel-stages pack` takes into the packs.
class ColorFillEditorTool {
public:
    // Replaces "LEVEL_STAGE.json" in the game's folder. Fails for a game that does not use this format.
    static Result<> SavaLevelData(const LevelData& data, GameName gameName);
};

} // namespace mirvel::colorfill
