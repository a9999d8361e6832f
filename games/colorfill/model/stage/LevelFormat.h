#pragma once

#include "engine/core/Result.h"
#include "games/colorfill/model/stage/LevelData.h"

// The text of a level: one JSON object, in which every list is JSON text inside a string.
//
//   {"classId":"1","level":"3","maxCol":"2","maxRow":"1","gridData":"[{\"idx\":0,...},...]","keys":"[]"}
namespace mirvel::colorfill {

// Refuses whatever the rules cannot play. The record is numbered as asked, whatever the text says.
Result<LevelData> ParseLevel(std::string_view text, int level, int stage);

std::string ToJson(const LevelData& data);

} // namespace mirvel::colorfill
