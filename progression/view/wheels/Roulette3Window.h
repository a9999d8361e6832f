#pragma once

#include "framework/windows/WindowExtend.h"
#include "progression/model/roulette/RouletteControllers.h"

namespace mirvel {

// The wheel of the finish screen: it spins by itself, pays and closes.
class Roulette3Window : public WindowExtend {
public:
    Roulette3Window();

protected:
    void OnInit() override;

private:
    void OnRewardUpdate();
    void ShowResult();

    RouletteModel& _modelRoulette = RouletteModel::inst();
    Roulette3Controller _controller;
};

} // namespace mirvel
