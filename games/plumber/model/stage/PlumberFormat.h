#pragma once

#include "engine/core/Result.h"
#include "games/plumber/model/stage/PlumberData.h"

// Stage records to and from text. Every inner level is a JSON string that holds the next text:
//
//   {"levelData":  "{"mapLength": "5", "pipeList": "[{"index": 10, "pipetype": 4, ...}, ...]"}",
//    "answerData": "{"pathList": "[{"nodes": [{"position": 10, "rotation": 270}, ...]}, ...]"}"}
namespace mirvel::plumber {

// Refuses whatever the rules cannot play. The records take `mode` and `level` from the caller, never from the text.
Result<PlumberStage> ParseStage(std::string_view json, int mode, int level);
Result<PlumberLevelData> ParseLevelDataFromJson(std::string_view json, int mode, int level);
Result<PlumberAnswerData> ParseLevelAnswerFromJson(std::string_view json, int mode, int level);

std::string ToJson(const PlumberLevelData& board);
std::string ToJson(const PlumberAnswerData& answer);
std::string ToJson(const PlumberData& stage);

} // namespace mirvel::plumber
