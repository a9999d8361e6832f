#pragma once

#include "UI/Lobby/HomePageFrame.h"
#include "engine/loop/Routine.h"
#include "framework/messaging/EventBus.h"

namespace mirvel::UI::Lobby {

class UIGameRender;

// The list of game tiles, which ends with one that promises more, between the player's badges and the tab bar.
class UIHomePageFrame : public UIHomePageFrameFields {
public:
    // Slides the tiles in after a moment, for an opening with an entrance.
    Routine DelayInitFadeIn();

protected:
    void ConstructFromResource() override;

private:
    void OnFirstShown();
    void InitControl();
    void InitGameList();
    void RenderGameItem(int index, Element& item);
    void FadeTiles(void (UIGameRender::*fade)(float delay));
    void FadeIn();
    void FadeOut();
    void StopFade();
    void OnGamePause(const Payload& paused);
    void OnSettingClick();
};

} // namespace mirvel::UI::Lobby
