#pragma once

#include "tools/stages/frame/StageMaker.h"

namespace mirvel::stages {

// The search for a second solution gives up after this many guesses, and the stage is refused.
inline constexpr int MAX_FLOW_BRANCHES = 6000;

// Accepts a line-connect stage that its hints win and whose colours can be joined in just one way.
Result<StageFacts> InspectFlowStage(const std::string& text);

} // namespace mirvel::stages
