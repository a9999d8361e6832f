#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Lobby {
class UIRouletteFrame;
}

// The first wheel: the spin is free, and RouletteRewardWindow hands out its result.
class RouletteWindow : public WindowExtend {
public:
    RouletteWindow();

protected:
    void OnInit() override;

private:
    void OnStartClick();
    void OnBonusSpin();

    UI::Lobby::UIRouletteFrame* _frmRoulette = nullptr;
};

} // namespace mirvel
