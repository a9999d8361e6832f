#pragma once

#include <optional>

#include "games/escape_moonie/model/moonie/MoonieLevelData.h"

namespace mirvel::moonie {

// The level maker's files, "Assets/Resources/bundle/Moonie/NAME.json".
class MoonieFiles {
public:
    // Refuses, and logs, a name that could lead out of the folder and a stage that could not be read again.
    static Result<> Save(std::string_view name, const MoonieLevelData& level);
    // The maker's own file, or else the resource "bundle/Moonie/NAME".
    static std::optional<std::string> Read(std::string_view name);
    // Saves each tile map in the resource folder "bundle/Moonie/TextAsset" as 3_1, 3_2 and so on.
    static void ConvertTileMaps();
};

} // namespace mirvel::moonie
