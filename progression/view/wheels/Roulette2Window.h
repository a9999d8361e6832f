#pragma once

#include "framework/windows/WindowExtend.h"
#include "progression/model/roulette/RouletteControllers.h"

namespace mirvel {

namespace UI::Lobby {
class UIRoulette2Frame;
}

// The wheel offered inside a stage: a video per spin. Coins on the first spin earn a second; a hint ends it.
// Leaving while the wheel turns forfeits the prize.
class Roulette2Window : public WindowExtend {
public:
    Roulette2Window();

protected:
    void OnInit() override;

private:
    void OnRewardUpdate();
    void OnRewardRouletteCountUpdate();
    void ShowResult();

    RouletteModel& _modelRoulette = RouletteModel::inst();
    UI::Lobby::UIRoulette2Frame* _frmRoulette = nullptr;
    Roulette2Controller _controller;
};

} // namespace mirvel
