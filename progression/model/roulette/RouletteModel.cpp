/*
 * Stores the wheels' shared values and sends an event after each write, even for an unchanged
 * value, so drawing the same slot twice in a row still sends REWARD_UPDATE.
 */
#include "progression/model/roulette/RouletteModel.h"

namespace mirvel {

RouletteModel& RouletteModel::inst() {
    static RouletteModel model;
    return model;
}

void RouletteModel::SetTryCount(int count) {
    _tryCount = count;
    SendEvent(RouletteEvent::TRY_COUNT_UPDATE);
}

void RouletteModel::SetRewardIndex(int slot) {
    _rewardIndex = slot;
    SendEvent(RouletteEvent::REWARD_UPDATE);
}

void RouletteModel::SetRewardedRouletteCount(bool rewarded) {
    _rewardedRouletteCount = rewarded;
    SendEvent(RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE);
}

} // namespace mirvel
