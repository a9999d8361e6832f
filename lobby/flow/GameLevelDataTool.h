#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Result.h"
#include "framework/game/GameName.h"

namespace mirvel {

// Reads stages from the packs "GameLevelData/<folder>/<mode + 1>": one JSON object per mode,
// whose members are named by StageKey and hold each stage as a text in its game's own format.
class GameLevelDataTool {
public:
    // Calls back before it returns. A missing pack or stage is logged instead; GameManager then sees that
    // no game was entered and takes the player back to the lobby.
    static void LoadLevelData(GameName gameName, GameMode gameMode, int gameLevel,
                              const Callback<void(const std::string&)>& loadedCallback,
                              std::string_view dataFileType = ".json");

    static Result<std::string> ReadStage(GameName gameName, GameMode gameMode, int stage);
    static std::string PackName(GameName gameName, GameMode gameMode);
};

} // namespace mirvel
