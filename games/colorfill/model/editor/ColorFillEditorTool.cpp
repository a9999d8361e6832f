/*
 * Keeps each edited level in a JSON file of its own. Saving, looking up and reading all get their
 * path from FileOf, so they agree on the place and turn down the same games.
 */
#include "games/colorfill/model/editor/ColorFillEditorTool.h"

#include "framework/editing/EditorFiles.h"
#include "games/colorfill/model/stage/LevelFormat.h"

namespace mirvel::colorfill {
namespace {

// Level 3, stage 12 of COLOR_FILL becomes the name "3_12" in the folder "ColorFill".
Result<std::filesystem::path> FileOf(int level, int stage, GameName gameName) {
    if (gameName != GameName::COLOR_FILL && gameName != GameName::FILL_ONE_LINE)
        return Fail("{} has no folder for these levels", gameName);
    const char* folder = gameName == GameName::COLOR_FILL ? "ColorFill" : "FillOneLine";
    return EditorFiles::StageFile(folder, fmt::format("{}_{}", level, stage));
}

} // namespace

Result<> ColorFillEditorTool::SavaLevelData(const LevelData& data, GameName gameName) {
    const Result<std::filesystem::path> file = FileOf(data.level, data.stage, gameName);
    if (!file)
        return file.failure();
    return EditorFiles::Write(*file, ToJson(data), {.byteOrderMark = true});
}

bool ColorFillEditorTool::HasLevelFile(int level, int stage, GameName gameName) {
    const Result<std::filesystem::path> file = FileOf(level, stage, gameName);
    std::error_code error;
    // With the error code, `exists` reports a failed lookup as false instead of throwing. A game
    // without a folder also has no file.
    return file && std::filesystem::exists(EditorFiles::root / *file, error);
}

Result<LevelData> ColorFillEditorTool::ReadLevelData(int level, int stage, GameName gameName) {
    const Result<std::filesystem::path> file = FileOf(level, stage, gameName);
    if (!file)
        return file.failure();
    const Result<std::string> text = EditorFiles::Read(*file);
    if (!text)
        return text.failure();
    Result<LevelData> data = ParseLevel(*text, level, stage);
    // The parser is given only the text and the numbers, so the file's name is added to its
    // message here.
    if (!data)
        return Fail("{}: {}", file->string(), data.error());
    return data;
}

} // namespace mirvel::colorfill
