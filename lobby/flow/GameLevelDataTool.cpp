/*
 * Turns a game, a mode and a stage number into the text of that stage: game and mode choose the
 * pack, the number chooses the member inside it. ReadStage hands failures back with the pack's
 * name, and LoadLevelData logs them in place of its callback.
 */
#include "lobby/flow/GameLevelDataTool.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/system/Resources.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel {

void GameLevelDataTool::LoadLevelData(GameName gameName, GameMode gameMode, int gameLevel,
                                      const Callback<void(const std::string&)>& loadedCallback, std::string_view) {
    const Result<std::string> stage = ReadStage(gameName, gameMode, gameLevel);
    if (!stage)
        return Log::Error("{}", stage.error());
    loadedCallback(*stage);
}

Result<std::string> GameLevelDataTool::ReadStage(GameName gameName, GameMode gameMode, int stage) {
    const std::string pack = PackName(gameName, gameMode);
    const auto text = Resources::LoadText(pack);
    if (!text)
        return Fail("Load mode data {} error", pack);
    const std::string key = StageKey(LevelOf(gameMode), stage);
    // The pack is parsed on each call and only the one member's text is taken out of it.
    auto member = ReadJson(*text, [&](const Json& json) { return json[key].String(); });
    if (!member)
        return Fail("@GameLevelDataTool no stage {} in {}: {}", key, pack, member.error());
    return member;
}

// A mode whose value is 0 gives a path that ends in "/1".
std::string GameLevelDataTool::PackName(GameName gameName, GameMode gameMode) {
    return fmt::format("GameLevelData/{}/{}", LobbyUtils::GetGameLevelDataFolderName(gameName), LevelOf(gameMode));
}

} // namespace mirvel
