#pragma once

#include "framework/game/GameName.h"

namespace mirvel {

// Saved by number.
enum class UnlockState { UNLOCK, CAN_TRY, LOCK };

// The page that the lobby shows.
enum class LobbyState { ALL_GAME, ANALYSTIC, PURCHASE, SETTING, ONLY_COLORFILL, ONLY_ONELINE, ONLY_SUKODU };

enum class LobbyEvent { GAME_ORDER_CHANGE };

// What a game on trial offers.
struct GameUnlockDefine {
    static constexpr GameMode GAME_FREE_UNLOCK_MODE = GameMode::EASY;
    static constexpr int GAME_FREE_UNLOCK_LEVEL_COUNT = 5;
};

// The first pass of every tenth stage raises the game's brain attribute.
constexpr bool IsBrainStage(int stage) {
    return stage % 10 == 0;
}

} // namespace mirvel
