#include "games/colorfill/ColorFillLoadTool.h"

#include "engine/core/Log.h"
#include "games/colorfill/model/stage/LevelFormat.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::colorfill {

void ColorFillLoadTool::LoadLevelData(GameMode mode, int level, const Callback<void(const LevelData&)>& callBack,
                                      GameName gameName) {
    const auto onText = [&](const std::string& text) {
        const Result<LevelData> data = ParseLevel(text, LevelOf(mode), level);
        if (!data)
            return Log::Error("@ColorFillLoadTool bad stage {}: {}", StageKey(LevelOf(mode), level), data.error());
        callBack(*data);
    };
    GameLevelDataTool::LoadLevelData(gameName, mode, level, Detached{onText});
}

} // namespace mirvel::colorfill
