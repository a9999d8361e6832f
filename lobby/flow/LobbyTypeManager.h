#pragma once

#include "lobby/model/LobbyDefine.h"

namespace mirvel {

// Answers for the lobby variants that GlobalData::lobbyType limits to a single game.
class LobbyTypeManager {
public:
    // The type is compiled in, so there is nothing to read.
    static void InitLobbyType() {}
    static LobbyState GetLobbyState();
    static int GetLobbyFrameStateIndex() { return static_cast<int>(GetLobbyState()); }
    // Opens the single game's stage list; the full lobby has no such game.
    static void EnterGameByLobbyType();
};

} // namespace mirvel
