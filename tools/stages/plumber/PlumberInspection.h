#pragma once

#include "games/plumber/model/stage/PlumberData.h"
#include "tools/stages/frame/StageMaker.h"

// Plays pipe stages through the game's own model, rules and solver.
namespace mirvel::stages {

// The routes that the solver reports on a solved board.
std::vector<plumber::PlumberAnswerPath> CaptureAnswer(const plumber::PlumberLevelData& solved);

// A sound stage is unsolved, has no pipe off its routes, and is won both by tapping out its answer and by hints.
Result<StageFacts> InspectPipeStage(const plumber::PlumberStage& stage);

} // namespace mirvel::stages
