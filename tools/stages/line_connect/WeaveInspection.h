#pragma once

#include "games/line_connect/model/weave/Lattice.h"
#include "tools/stages/frame/StageMaker.h"

namespace mirvel::stages {

// False when lines pass so close, or meet at so sharp an angle, that they would run together in the small goal.
bool IsLegible(const std::vector<line_connect::WeaveLine>& figure);

// Accepts a weave-line stage whose stored moves are legal without a hint, each change the figure, and reach a legible
// goal with the last one and no earlier.
Result<StageFacts> InspectWeaveStage(const std::string& text);

} // namespace mirvel::stages
