/*
 * Writes a board or an answer as JSON under a name built from its mode and level: mode 2, level 15
 * gives 2_15.json and 2_15_answer.json. Saving the same stage again uses the same names.
 */
#include "games/plumber/model/editor/PlumberSaveTool.h"

#include "framework/editing/EditorFiles.h"
#include "games/plumber/model/stage/PlumberFormat.h"

namespace mirvel::plumber {

Result<> PlumberSaveTool::SaveLevelData(const PlumberLevelData& data) {
    return EditorFiles::Write(fmt::format("{}{}_{}.json", FOLDER, data.mode, data.level), ToJson(data),
                              {.byteOrderMark = true});
}

Result<> PlumberSaveTool::SaveAnswerData(const PlumberAnswerData& data) {
    return EditorFiles::Write(fmt::format("{}{}_{}{}.json", FOLDER, data.mode, data.level, ANSWER_SUFFIX), ToJson(data),
                              {.byteOrderMark = true});
}

} // namespace mirvel::plumber
