/*
 * Works out from CharModel's saved day and count whether a reward is due and which one.
 */
#include "progression/model/SevenRewardTool.h"

#include "engine/system/Clock.h"
#include "framework/config/GlobalData.h"
#include "progression/model/CharModel.h"

namespace mirvel {

static_assert(std::size(GlobalData::DAY_REWARD) == SevenRewardTool::RUN_DAYS);

SevenRewardTool& SevenRewardTool::inst() {
    static SevenRewardTool tool;
    return tool;
}

bool SevenRewardTool::IsGetReward() const {
    return CharModel::inst().lastRewardDay() != Clock::Now().DayOfYear();
}

int SevenRewardTool::DayIndex() const {
    const int claimed = CharModel::inst().rewardDayCount;
    // A count outside 0 to 6 starts the run over.
    return claimed >= 0 && claimed < RUN_DAYS ? claimed : 0;
}

int SevenRewardTool::Claim() {
    // The day is read before the count moves on, or the next reward would be returned; after day 6
    // the count wraps to 0.
    const int day = DayIndex();
    CharModel::inst().UpdateLastRewardTime(Clock::Now().DayOfYear(), true);
    CharModel::inst().UpdateRewardDayCount((day + 1) % RUN_DAYS, true);
    return GlobalData::DAY_REWARD[day];
}

} // namespace mirvel
