#pragma once

#include <string>

#include "framework/game/GameName.h"

namespace mirvel::one_stroke {

// The line of text above the board on the stages that introduce something.
class OLGuideManager {
public:
    static OLGuideManager& inst();

    // Both numbers count from 1.
    std::string GetStageKey(int level, int stage) const;
    // Empty on every other stage.
    std::string GetGuideTip(GameName gameName, int level, int stage) const;
};

} // namespace mirvel::one_stroke
