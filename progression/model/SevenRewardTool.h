#pragma once

namespace mirvel {

// The rules of the login reward: one claim per day, climbing over a run of seven claims.
// A missed day does not break the run. The state is CharModel's.
class SevenRewardTool {
public:
    static constexpr int RUN_DAYS = 7;

    static SevenRewardTool& inst();

    // True while today's reward is still to be claimed.
    bool IsGetReward() const;
    // The place of the next claim in the run, from 0.
    int DayIndex() const;
    // Books today's claim and returns its coins, which the caller pays.
    int Claim();
};

} // namespace mirvel
