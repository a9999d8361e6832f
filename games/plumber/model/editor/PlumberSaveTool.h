#pragma once

#include "engine/core/Result.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// Writes the editor's files MODE_LEVEL.json and MODE_LEVEL_answer.json. `mirvel-stages pack` makes stages of them.
class PlumberSaveTool {
public:
    static constexpr const char* FOLDER = "Assets/Editor/PlumberData/";
    static constexpr const char* ANSWER_SUFFIX = "_answer";

    static Result<> SaveLevelData(const PlumberLevelData& data);
    static Result<> SaveAnswerData(const PlumberAnswerData& data);
    // Merging is left to `mirvel-stages pack`.
    static void MergeEditorData() {}
};

} // namespace mirvel::plumber
