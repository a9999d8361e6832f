#pragma once

#include "engine/core/Callback.h"
#include "framework/game/GameName.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// Fetches stages from the game's packs.
class PlumberLoadTool {
public:
    // Calls back before it returns. A missing or unsound stage is logged instead.
    static void LoadLevel(GameName gameName, GameMode mode, int level,
                          const Callback<void(const PlumberStage&)>& callBack);

    // The editor's requests for a stored board and answer. The editor has no store to read, so neither calls back.
    static void LoadLevelFromRes(int /*mode*/, int /*level*/, const Callback<void(const PlumberLevelData*)>&) {}
    static void LoadAnswerFromRes(int /*mode*/, int /*level*/, const Callback<void(const PlumberAnswerData*)>&) {}
};

} // namespace mirvel::plumber
