#pragma once

#include "progression/model/roulette/RouletteModel.h"

// The second and third wheels: a window asks its controller, the controller changes RouletteModel through
// its proxy, and the window follows the model's events.
namespace mirvel {

class Roulette2ModelProxy {
public:
    static Roulette2ModelProxy& inst();

    void GenerateReward();
    void RewardRouletteCount() { modelRoulette.SetRewardedRouletteCount(true); }

    RouletteModel& modelRoulette = RouletteModel::inst();
};

class Roulette3ModelProxy {
public:
    static Roulette3ModelProxy& inst();

    void GenerateReward();

    RouletteModel& modelRoulette = RouletteModel::inst();
};

// Every spin costs a video.
class Roulette2Controller : public Owner {
public:
    void Roulette2WindowOpenedHandle();
    void StartRoulette();
    void RewardRouletteCount() { _proxy.RewardRouletteCount(); }

private:
    Roulette2ModelProxy& _proxy = Roulette2ModelProxy::inst();
};

// The video was watched before the window opened, so it spins at once.
class Roulette3Controller {
public:
    void Roulette3WindowOpenedHandle() { StartRoulette(); }
    void StartRoulette() { _proxy.GenerateReward(); }

private:
    Roulette3ModelProxy& _proxy = Roulette3ModelProxy::inst();
};

} // namespace mirvel
