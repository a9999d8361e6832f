#pragma once

#include <optional>

#include "UI/Lobby/GameRender.h"
#include "engine/loop/Routine.h"
#include "lobby/model/GameCfg.h"

namespace mirvel::UI::Lobby {

// The tile of a game and its extension. A tile that shows no game never takes touches.
class UIGameRender : public UIGameRenderFields {
public:
    void UpdateInfo(const GameBrief& info);
    void ComingSoon();

    void PlayFadeIn(float delay);
    void PlayFadeOut(float delay);
    void StopFade();

protected:
    void ConstructFromResource() override;

private:
    void ShowProgress(const GameBrief& info);
    void UpdateUnlockState();
    void OnGameInfoUpdate();
    void OnStageClick();
    void OnUnlocked();
    void StageClickHandle();
    Routine DelayOpenStage();

    std::optional<GameName> _game;
};

} // namespace mirvel::UI::Lobby
