#pragma once

#include "UI/Lobby/StageRender.h"
#include "engine/loop/Routine.h"
#include "framework/game/GameName.h"

namespace mirvel::UI::Lobby {

// The look of a stage button. FIRST is the next stage to play; ADD_BRAIN is a locked one that will raise the rating.
enum class StageState { LOCK, FIRST, PASS, ADD_BRAIN };

// The button of one stage of the selected game.
class UIStageRender : public UIStageRenderFields {
public:
    void InitStage(GameMode mode, int num);

    // A slower way in and out than the stage list's own.
    Routine Delay2In();
    Routine Delay4Out();
    void OnPlayOut() { SetTouchable(false); }

protected:
    void ConstructFromResource() override;

private:
    // The colour of a passed stage: every stage of a game has the same.
    static int Stage2BgIdx(int stage);

    StageState state() const;
    void UpdateState();
    void OnStageClick();
    void JoinGame();

    GameMode _mode = GameMode::EASY;
    int _stage = 0;
};

} // namespace mirvel::UI::Lobby
