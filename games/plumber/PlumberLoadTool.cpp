#include "games/plumber/PlumberLoadTool.h"

#include "engine/core/Log.h"
#include "games/plumber/model/stage/PlumberFormat.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::plumber {

PlumberLoadTool& PlumberLoadTool::inst() {
    static PlumberLoadTool tool;
    return tool;
}

void PlumberLoadTool::LoadLevel(GameName gameName, GameMode mode, int level,
                                const Callback<void(const PlumberStage&)>& callBack) {
    _mode = LevelOf(mode);
    _level = level;
    const auto onText = [&](const std::string& text) {
        const Result<PlumberStage> stage = ParseStage(text, _mode, _level);
        if (!stage)
            return Log::Error("@PlumberLoadTool bad stage {}: {}", StageKey(_mode, _level), stage.error());
        callBack(*stage);
    };
    GameLevelDataTool::LoadLevelData(gameName, mode, level, Detached{onText});
}

void PlumberLoadTool::OnLoadLevelDataCompleted(const std::optional<std::string>& textAsset) const {
    const Result<PlumberLevelData> board = ParseLevelDataFromJson(textAsset.value_or(""), _mode, _level);
    loadLevelCompleteCallBack(board ? &*board : nullptr);
}

void PlumberLoadTool::OnLoasAnswerDataCompleted(const std::optional<std::string>& textAsset) const {
    const Result<PlumberAnswerData> answer = ParseLevelAnswerFromJson(textAsset.value_or(""), _mode, _level);
    loadAnswerCompleteCallBack(answer ? &*answer : nullptr);
}

} // namespace mirvel::plumber
