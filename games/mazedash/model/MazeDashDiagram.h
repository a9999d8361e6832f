#pragma once

#include <string>
#include <vector>

#include "games/mazedash/model/data/MazeDashLevelData.h"

namespace mirvel::mazedash {

// Builds a hand-made stage with the built-in items from a picture of its rows, and an answer such as "RDLU".
//
//   .  floor     #  hole        1 2  players, in order     > v < ^  arrows
//   W  wall      B  breakable   K L  key, lock             a b c    teleports, in pairs
MazeDashLevelData StageFromDiagram(const std::vector<std::string>& rows, std::string_view answer = "");

MazeDashAnswer AnswerFromLetters(std::string_view letters);

} // namespace mirvel::mazedash
