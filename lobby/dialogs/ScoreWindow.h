#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Common {
class UIScoreWindow;
}

// Asks the player to rate the app, and reports the answer as IS_SCORED.
class ScoreWindow : public WindowExtend {
public:
    explicit ScoreWindow(bool bDelayShow = false) : _bDelayShow(bDelayShow) { fitType = FitScreen::FullScreen; }

protected:
    void OnInit() override;
    void OnCloseBtnClick() override;

private:
    void ShowWindow();
    void OnAgreeClick();
    void OnDisAgreeClick();

    bool _bDelayShow;
    UI::Common::UIScoreWindow* _uiPanel = nullptr;
};

} // namespace mirvel
