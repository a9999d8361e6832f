#pragma once

#include <filesystem>

#include "games/mazedash/model/data/MazeDashLevelData.h"

namespace mirvel::mazedash {

// The configuration and the editor's stage files, "<mode>_<level>.json", which lie beside it among the resources.
// The game never reads those stage files: `mirvel-stages pack` gathers them into its packs.
class MazeDashFiles {
public:
    static constexpr std::string_view CONFIG_RESOURCE = "bundle/MazeDash/Config";

    // Reads the resource, as the game does.
    static Result<MazeDashConfigData> LoadConfigData();
    // Reads the editor's file.
    static Result<MazeDashConfigData> ReadConfigData();
    static Result<> SaveConfigData(const MazeDashConfigData& configData);

    // Tells a missing file, which the editor may start anew, from a damaged one, which it must not replace unasked.
    static bool HasLevelFile(int mode, int level);
    // The stage may be a draft, but its items agree with the configuration.
    static Result<MazeDashLevelData> ReadLevelData(int mode, int level, const MazeDashConfigData& configData);
    static Result<> SaveLevelData(const MazeDashLevelData& levelData);

    // Where the editor's files lie: "bundle/MazeDash" in the resource folder, unless it has been moved.
    static std::filesystem::path folder();
    static void SetFolder(std::filesystem::path folder);
};

} // namespace mirvel::mazedash
