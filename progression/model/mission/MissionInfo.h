#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/system/Clock.h"

namespace mirvel {

// The saved progress of one mission.
struct MissionInfo {
    static Result<MissionInfo> Parse(std::string_view text);
    std::string ToText() const;

    bool IsFromToday() const { return checkCountLastUpdateTime.Date() == Clock::Now().Date(); }

    int stageIndex = 0; // Stages whose reward has been claimed.
    int checkCount = 0;
    DateTime checkCountLastUpdateTime; // Local time.
};

} // namespace mirvel
