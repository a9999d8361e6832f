#pragma once

#include "UI/Common/CoinBackModalBG.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

// The base of the full screens with a title, a back button and the coin bar. It slips those and the ground
// beneath the window's own content; a subclass sets the title after this OnInit.
class CoinBackWindow : public WindowExtend {
protected:
    CoinBackWindow() { fitType = FitScreen::FullScreen; }

    void OnInit() override;

    UI::Common::UICoinBackModalBG* _modalBG = nullptr; // A child of the content pane.
};

} // namespace mirvel
