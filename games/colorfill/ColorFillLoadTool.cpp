/*
 * Checks whether a pack holds a level, and loads a level for a callback. Both methods go by game
 * and mode, and find the level by LevelOf(mode) and its number.
 */
#include "games/colorfill/ColorFillLoadTool.h"

#include "engine/core/Json.h"
#include "engine/system/Resources.h"
#include "games/colorfill/model/stage/LevelFormat.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"

namespace mirvel::colorfill {

bool ColorFillLoadTool::HasLevelData(GameMode mode, int level, GameName gameName) {
    const std::optional<std::string> text = Resources::LoadText(GameLevelDataTool::PackName(gameName, mode));
    if (!text)
        return false;
    // A pack that cannot be read is left to the loader to report.
    const Result<Json> pack = Json::Parse(*text);
    return !pack || pack->Find(StageKey(LevelOf(mode), level));
}

void ColorFillLoadTool::LoadLevelData(GameMode mode, int level, const Callback<void(const LevelData&)>& callBack,
                                      GameName gameName) {
    const auto parse = [&](const std::string& text) { return ParseLevel(text, LevelOf(mode), level); };
    // The level is local to this call, so callBack must copy what it wants to keep. It does not
    // run when LoadStage returns nothing.
    if (const auto data = LoadStage<LevelData>(gameName, mode, level, parse))
        callBack(*data);
}

} // namespace mirvel::colorfill
