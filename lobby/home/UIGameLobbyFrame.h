#pragma once

#include <optional>

#include "UI/Lobby/GameLobbyFrame.h"
#include "framework/messaging/EventBus.h"

namespace mirvel::UI::Lobby {

// The lobby window's content. It also starts the ad layer, and quits on a double back key.
class UIGameLobbyFrame : public UIGameLobbyFrameFields {
protected:
    void ConstructFromResource() override;

private:
    void SetLobbyTypeState();
    void InitAdBroker(bool checkRmt);
    void OnStageChange(const Payload& state);
    void OnBackMenuClick();
    void OnDependencesOver() { InitAdBroker(false); }
    void OnClickEnterGame();

    static inline bool clearedAdCd = false;
    std::optional<double> _backIvt; // The real time of the last back key.
};

} // namespace mirvel::UI::Lobby
