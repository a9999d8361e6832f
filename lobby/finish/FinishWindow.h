#pragma once

#include "framework/windows/WindowExtend.h"
#include "lobby/flow/WonStage.h"

namespace mirvel {

namespace UI::Common {
class UIFinishContentFrame;
}

// The screen after every win: the experience gained, then the next stage, a replay, a video for coins, or home.
class FinishWindow : public WindowExtend {
public:
    enum class FinishVideoType { GIVE_COIN, USE_ROULETTE };

    // The old level and experience are the player's before the win was booked. The video trap holds the next button
    // back so that the video is seen first; the game never asks for it.
    FinishWindow(GameName gameName, int gameSecondRecord, int gameLevel, int gameStage, int oldLevel, int oldExp,
                 bool isVideoTrap = false);

protected:
    void OnInit() override;

private:
    void InitView();
    void InitControl();
    void ShowEffect();

    // Slides the buttons away and then acts. False, doing nothing, while they move.
    bool Leave(Action action);
    void OnNextStageClick();
    void OnHomeClick();
    void OnReplayClick();
    void OnWatchVideoClick();
    void OnUseRouletteClick();
    void OnVideoClose(bool rwd, FinishVideoType finishVideoType);
    void OnJoinNextStage(bool fromVideoClose);

    WonStage _won;
    int _oldLevel;
    int _oldExp;
    bool _isVideoTrap;
    UI::Common::UIFinishContentFrame* _frmFinish = nullptr;
};

} // namespace mirvel
