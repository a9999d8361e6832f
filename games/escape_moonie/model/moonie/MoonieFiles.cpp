/*
 * Moves levels between memory and the maker's files. Save writes a level only after its text has
 * been parsed back, Read prefers the maker's file to the resource, and ConvertTileMaps sends each
 * converted map through Save.
 */
#include "games/escape_moonie/model/moonie/MoonieFiles.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/system/Resources.h"
#include "framework/editing/EditorFiles.h"

namespace mirvel::moonie {
namespace {

constexpr const char* TILE_MAP_FOLDER = "bundle/Moonie/TextAsset";
constexpr int TILE_MAP_CHAPTER = 3;

std::string FileOf(std::string_view name) {
    return EditorFiles::StageFile("Moonie", name).string();
}

Failure Refuse(std::string reason) {
    Log::Error("@MoonieFiles {}", reason);
    return {std::move(reason)};
}

} // namespace

Result<> MoonieFiles::Save(std::string_view name, const MoonieLevelData& level) {
    if (name.find_first_of("/\\") != name.npos || name.find("..") != name.npos)
        return Refuse(fmt::format("\"{}\" is no file name", name));
    const std::string text = level.ToJson();
    // Parse applies the loading rules, so a level with two starts, for example, is refused before
    // anything is written.
    if (const Result<MoonieLevelData> readBack = MoonieLevelData::Parse(text); !readBack)
        return Refuse(readBack.error());
    return EditorFiles::Write(FileOf(name), text);
}

std::optional<std::string> MoonieFiles::Read(std::string_view name) {
    // Any failed read falls through to the resource, not just a missing file.
    if (const Result<std::string> text = EditorFiles::Read(FileOf(name)))
        return *text;
    return Resources::LoadText(fmt::format("bundle/Moonie/{}", name));
}

void MoonieFiles::ConvertTileMaps() {
    // Sorted by path, so the numbering does not depend on directory order. The order is textual:
    // "10" comes before "2".
    std::set<std::filesystem::path> files;
    std::error_code missing;
    const std::filesystem::path folder = Resources::Find(TILE_MAP_FOLDER, {""}).value_or("");
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        files.insert(std::filesystem::absolute(entry.path()));

    int number = 1;
    for (const std::filesystem::path& file : files) {
        const Result<std::string> text = EditorFiles::Read(file);
        const Result<MoonieLevelData> level = text ? MoonieLevelData::FromTileMap(*text) : text.failure();
        // The number advances only after a successful save: if the second file fails, the third
        // becomes 3_2.
        if (!level)
            Log::Error("@MoonieFiles bad tile map {}: {}", file.string(), level.error());
        else if (Save(fmt::format("{}_{}", TILE_MAP_CHAPTER, number), *level))
            ++number;
    }
}

} // namespace mirvel::moonie
