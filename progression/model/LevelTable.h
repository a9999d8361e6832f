#pragma once

#include "engine/core/Result.h"
#include "progression/model/CharModel.h"

namespace mirvel {

// The rows of "bundle/levelData", by their level as text.
using LevelTable = std::map<std::string, CharLevelData>;

Result<LevelTable> ParseLevelTable(std::string_view text);

} // namespace mirvel
