#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel::UI::Lobby {

class UIGameStageFrame;

// The stages of the selected mode.
class GameStageWindow : public WindowExtend {
public:
    GameStageWindow();

protected:
    void OnInit() override;

private:
    void OnSltChange(int mode);
    void OnBackMenuClick();
    void CloseSelf();

    UIGameStageFrame* _frmGameStage = nullptr;
};

} // namespace mirvel::UI::Lobby
