/*
 * Reads a stage's text through the lobby's tool and parses it; if the reading fails, that failure
 * is returned and nothing is parsed.
 */
#include "games/mazedash/MazeDashIOTool.h"

#include "lobby/flow/GameLevelDataTool.h"

namespace mirvel::mazedash {

Result<MazeDashLevelData> MazeDashIOTool::LoadLevelData(GameName gameName, GameMode mode, int level) {
    const Result<std::string> text = GameLevelDataTool::ReadStage(gameName, mode, level);
    if (!text)
        return text.failure();
    return MazeDashLevelData::FromJson(*text);
}

} // namespace mirvel::mazedash
