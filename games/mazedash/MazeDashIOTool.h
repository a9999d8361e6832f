#pragma once

#include "framework/game/GameName.h"
#include "games/mazedash/model/MazeDashFiles.h"

namespace mirvel::mazedash {

// All of the maze's reading and writing: its own files, and the packs that it reaches through the lobby.
class MazeDashIOTool : public MazeDashFiles {
public:
    static Result<MazeDashLevelData> LoadLevelData(GameName gameName, GameMode mode, int level);
};

} // namespace mirvel::mazedash
