#include "games/colorfill/model/editor/ColorFillEditorTool.h"

#include "framework/editing/EditorFiles.h"
#include "games/colorfill/model/stage/LevelFormat.h"

namespace mirvel::colorfill {

Result<> ColorFillEditorTool::SavaLevelData(const LevelData& data, GameName gameName) {
    if (gameName != GameName::COLOR_FILL && gameName != GameName::FILL_ONE_LINE)
        return Fail("{} has no folder for these levels", gameName);
    const char* folder = gameName == GameName::COLOR_FILL ? "ColorFill" : "FillOneLine";
    return EditorFiles::Write(EditorFiles::StageFile(folder, fmt::format("{}_{}", data.level, data.stage)),
                              ToJson(data), {.byteOrderMark = true});
}

} // namespace mirvel::colorfill
