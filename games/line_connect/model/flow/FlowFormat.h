#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "games/line_connect/model/flow/FlowLevelData.h"

// The JSON text of a line-connect stage.
namespace mirvel::line_connect {

// Refuses a board that does not fit the screen, and answers that the rules would not accept as a win.
Result<FlowLevelData> ParseFlowStage(std::string_view text);

std::string ToJson(const FlowLevelData& levelData);

} // namespace mirvel::line_connect
