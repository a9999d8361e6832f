#pragma once

#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::Plumber {
class UIPlumberWindow;
}

namespace mirvel::plumber {

// The play screen of the stage in PlumberModel: it passes the bottom bar on to the rules and celebrates the win.
class PlumberWindow : public PlayWindow {
protected:
    void OnInit() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void RefreshColorTip();
    void UseTipBuffer();
    void OnAccessAllAnswer();

    UI::Plumber::UIPlumberWindow* _plumberWindow = nullptr;
};

} // namespace mirvel::plumber
