#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Lobby {
class UIGameModeAllPassFrame;
}

// Celebrates a mode whose last stage has just been won, and hands over to the rank list.
class GameModeAllPassWindow : public WindowExtend {
public:
    static void RegisterEffect();

    GameModeAllPassWindow() { modal = true; }

    void Close() override;
    // Asks for a rating after the first mode, once a day at most.
    static void CheckNeedOpenScoreWindow();

protected:
    void OnInit() override;
    void OnCloseBtnClick() override { OnNextBtnClick(); }

private:
    void ShowAllPassEffect();
    void OnNextBtnClick();
    void OnShareBtnClick();

    UI::Lobby::UIGameModeAllPassFrame* _frmAllPass = nullptr;
};

} // namespace mirvel
