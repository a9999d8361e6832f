#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel {

// What `parse`, from a text to a Result<Stage>, makes of a stage in the packs. A missing or unsound stage is logged
// instead. The entry object then opens nothing, and GameManager takes the player back to the lobby.
template <class Stage, class Parse>
std::optional<Stage> LoadStage(GameName game, GameMode mode, int number, Parse parse) {
    std::optional<Stage> loaded;
    const auto onText = [&](const std::string& text) {
        if (Result<Stage> stage = parse(text))
            loaded = std::move(*stage);
        else
            Log::Error("@{} bad stage {}: {}", game, StageKey(LevelOf(mode), number), stage.error());
    };
    GameLevelDataTool::LoadLevelData(game, mode, number, Detached{onText});
    return loaded;
}

template <class Stage, class Parse>
std::optional<Stage> LoadSelectedStage(Parse parse) {
    return LoadStage<Stage>(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num, parse);
}

} // namespace mirvel
