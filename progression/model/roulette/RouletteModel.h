#pragma once

#include "framework/messaging/ModelBase.h"
#include "progression/model/roulette/RouletteDefine.h"

namespace mirvel {

enum class RouletteEvent { TRY_COUNT_UPDATE, REWARD_UPDATE, REWARD_ROULETTE_COUNT_UPDATE };

// What the prize wheels share with the games and the entrance button. Nothing is saved.
class RouletteModel : public ModelBase {
public:
    static RouletteModel& inst();

    // Resets and failures in the current game.
    int tryCount() const { return _tryCount; }
    void SetTryCount(int count);
    void AddTry() { SetTryCount(_tryCount + 1); }

    // The slot last drawn on the second or third wheel.
    int rewardIndex() const { return _rewardIndex; }
    void SetRewardIndex(int slot);

    // The bonus spin has been granted.
    bool rewardedRouletteCount() const { return _rewardedRouletteCount; }
    void SetRewardedRouletteCount(bool rewarded);

    int notWatchAdCount = 0;       // Prizes of the first wheel taken without a video.
    bool isActivePreLevel = false; // The entrance was on offer at the previous stage.

private:
    int _tryCount = 0;
    int _rewardIndex = 0;
    bool _rewardedRouletteCount = false;
};

} // namespace mirvel
