#pragma once

#include "engine/core/Result.h"
#include "framework/game/GameName.h"
#include "games/colorfill/model/stage/LevelData.h"

namespace mirvel::colorfill {

// Writes the level files that `mirvel-stages pack` takes into the packs, and reads them back.
class ColorFillEditorTool {
public:
    // Replaces "LEVEL_STAGE.json" in the game's folder. Fails for a game that does not use this format.
    static Result<> SavaLevelData(const LevelData& data, GameName gameName);

    // Whether SavaLevelData has left a file for this level and stage.
    static bool HasLevelFile(int level, int stage, GameName gameName);
    // That file, refused with its name when the rules cannot play it.
    static Result<LevelData> ReadLevelData(int level, int stage, GameName gameName);
};

} // namespace mirvel::colorfill
