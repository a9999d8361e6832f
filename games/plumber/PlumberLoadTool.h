#pragma once

#include "engine/core/Callback.h"
#include "framework/game/GameName.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// Turns the texts of the game's packs into checked records, numbered as the latest request was.
class PlumberLoadTool {
public:
    // Both are handed null for a text that is missing or unsound.
    using BoardCallback = Callback<void(const PlumberLevelData*)>;
    using AnswerCallback = Callback<void(const PlumberAnswerData*)>;

    static PlumberLoadTool& inst();

    // Calls back before it returns. A missing or unsound stage is logged instead.
    void LoadLevel(GameName gameName, GameMode mode, int level, const Callback<void(const PlumberStage&)>& callBack);

    // The editor's requests for a stored board and answer. It has no store to read, so neither calls back.
    void LoadLevelFromRes(int /*mode*/, int /*level*/, const BoardCallback&) {}
    void LoadAnswerFromRes(int /*mode*/, int /*level*/, const AnswerCallback&) {}

    // Hand a board or an answer that arrives on its own to the callbacks below.
    void OnLoadLevelDataCompleted(const std::optional<std::string>& textAsset) const;
    void OnLoasAnswerDataCompleted(const std::optional<std::string>& textAsset) const;

    BoardCallback loadLevelCompleteCallBack;
    AnswerCallback loadAnswerCompleteCallBack;

private:
    int _mode = 0; // From 1.
    int _level = 0;
};

} // namespace mirvel::plumber
