#pragma once

#include "framework/game/GameName.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Announces a game that the player's level has opened.
class GameOpenWindow : public WindowExtend {
public:
    explicit GameOpenWindow(GameName gameName) : _gameName(gameName) { modal = true; }

protected:
    void OnInit() override;

private:
    void OnPlayRightNowClick();

    GameName _gameName;
};

} // namespace mirvel
