#include "games/plumber/PlumberLoadTool.h"

#include "engine/core/Log.h"
#include "games/plumber/model/stage/PlumberFormat.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::plumber {

void PlumberLoadTool::LoadLevel(GameName gameName, GameMode mode, int level,
                                const Callback<void(const PlumberStage&)>& callBack) {
    const auto onText = [&](const std::string& text) {
        const Result<PlumberStage> stage = ParseStage(text, LevelOf(mode), level);
        if (!stage)
            return Log::Error("@PlumberLoadTool bad stage {}: {}", StageKey(LevelOf(mode), level), stage.error());
        callBack(*stage);
    };
    GameLevelDataTool::LoadLevelData(gameName, mode, level, Detached{onText});
}

} // namespace mirvel::plumber
