/*
 * Loads a stage through the lobby's LoadStage with this game's parser, and parses separately
 * delivered boards and answers for their own callbacks.
 */
#include "games/plumber/PlumberLoadTool.h"

#include "games/plumber/model/stage/PlumberFormat.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"

namespace mirvel::plumber {

PlumberLoadTool& PlumberLoadTool::inst() {
    static PlumberLoadTool tool;
    return tool;
}

void PlumberLoadTool::LoadLevel(GameName gameName, GameMode mode, int level,
                                const Callback<void(const PlumberStage&)>& callBack) {
    // Set before loading, because the parser lambda and the two handlers below read these members.
    _mode = LevelOf(mode);
    _level = level;
    const auto parse = [this](const std::string& text) { return ParseStage(text, _mode, _level); };
    if (const auto stage = LoadStage<PlumberStage>(gameName, mode, level, parse))
        callBack(*stage);
}

void PlumberLoadTool::OnLoadLevelDataCompleted(const std::optional<std::string>& textAsset) const {
    const Result<PlumberLevelData> board = ParseLevelDataFromJson(textAsset.value_or(""), _mode, _level);
    // The pointer refers to a local result, so a receiver must copy what it wants to keep after
    // the callback returns.
    loadLevelCompleteCallBack(board ? &*board : nullptr);
}

void PlumberLoadTool::OnLoasAnswerDataCompleted(const std::optional<std::string>& textAsset) const {
    const Result<PlumberAnswerData> answer = ParseLevelAnswerFromJson(textAsset.value_or(""), _mode, _level);
    loadAnswerCompleteCallBack(answer ? &*answer : nullptr);
}

} // namespace mirvel::plumber
