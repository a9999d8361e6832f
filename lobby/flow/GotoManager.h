#pragma once

#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyUtils.h"

namespace mirvel {

// Jumps to a lobby screen from wherever the player is.
class GotoManager {
public:
    static void GotoSelectStage(GameMode mode, GameName name) {
        WindowManager::CloseAllWindow();
        LobbyUtils::OpenGameStage(mode, name);
    }

    static void GotoLobby() {
        WindowManager::CloseAllWindow();
        LobbyUtils::GoToLobby();
    }

    // The home page goes with whatever notice stands on it, so that both can open again on the way back.
    static void LeaveHomeForModes(GameName name) {
        WindowManager::Close(WindowId::GAME_OPEN, false);
        WindowManager::Close(WindowId::LB_SEVENT_REWARD, false);
        LobbyUtils::OpenGameMode(name, GameMode::DEF);
        WindowManager::Close(WindowId::LOBBY, false);
    }
};

} // namespace mirvel
