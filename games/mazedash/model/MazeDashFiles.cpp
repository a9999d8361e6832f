/*
 * Reads and writes the configuration and the editor's stage files as JSON, passing failures back
 * as Results. LoadConfigData goes through AssetManager, while the other functions share the one
 * folder path that Folder keeps, so SetFolder redirects them but not LoadConfigData.
 */
#include "games/mazedash/model/MazeDashFiles.h"

#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "framework/loading/AssetManager.h"

namespace mirvel::mazedash {
namespace {

// Returned by reference so that SetFolder can replace it. It starts as the parent of the
// configuration resource, worked out once, on the first call.
std::filesystem::path& Folder() {
    static auto folder = (Resources::root() / MazeDashFiles::CONFIG_RESOURCE).parent_path();
    return folder;
}

std::filesystem::path ConfigPath() {
    return Folder() / "Config.json";
}

std::filesystem::path LevelPath(int mode, int level) {
    return Folder() / fmt::format("{}_{}.json", mode, level);
}

} // namespace

Result<MazeDashConfigData> MazeDashFiles::LoadConfigData() {
    const Asset<TextAsset> asset = AssetManager::Load<TextAsset>(CONFIG_RESOURCE);
    if (!asset)
        return Fail("{} is missing", CONFIG_RESOURCE);
    Result<MazeDashConfigData> config = MazeDashConfigData::FromJson(asset->text);
    if (!config)
        return Fail("{}: {}", CONFIG_RESOURCE, config.error());
    return config;
}

Result<MazeDashConfigData> MazeDashFiles::ReadConfigData() {
    const Result<std::string> text = ReadFile(ConfigPath());
    if (!text)
        return text.failure();
    return MazeDashConfigData::FromJson(*text);
}

Result<> MazeDashFiles::SaveConfigData(const MazeDashConfigData& configData) {
    return WriteFile(ConfigPath(), configData.ToJson());
}

bool MazeDashFiles::HasLevelFile(int mode, int level) {
    // With an error code, exists() returns false on a failure instead of throwing, so a path that
    // cannot be examined counts as missing.
    std::error_code ignored;
    return std::filesystem::exists(LevelPath(mode, level), ignored);
}

Result<MazeDashLevelData> MazeDashFiles::ReadLevelData(int mode, int level, const MazeDashConfigData& configData) {
    const Result<std::string> text = ReadFile(LevelPath(mode, level));
    if (!text)
        return text.failure();
    Result<MazeDashLevelData> stage = MazeDashLevelData::FromJson(*text);
    // A stage that failed to parse skips the item check by way of an empty success, and is
    // returned below with its own error.
    if (const Result<> items = stage ? stage->CheckItems(configData) : Result<>(); !items)
        return items.failure();
    return stage;
}

Result<> MazeDashFiles::SaveLevelData(const MazeDashLevelData& levelData) {
    return WriteFile(LevelPath(levelData.mode, levelData.level), levelData.ToJson());
}

std::filesystem::path MazeDashFiles::folder() {
    return Folder();
}

void MazeDashFiles::SetFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

} // namespace mirvel::mazedash
