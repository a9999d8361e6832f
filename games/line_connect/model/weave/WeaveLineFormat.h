#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "games/line_connect/model/weave/WeaveLineLevelData.h"

// The JSON text of a weave-line stage.
namespace mirvel::line_connect {

// Refuses a stage whose stored moves, if it has any, cannot be made or do not end in its goal.
Result<WeaveLineLevelData> ParseWeaveLineStage(std::string_view text);

std::string ToJson(const WeaveLineLevelData& levelData);

} // namespace mirvel::line_connect
