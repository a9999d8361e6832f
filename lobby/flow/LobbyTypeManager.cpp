/*
 * Looks GlobalData::lobbyType up in a table that ties each single-game lobby to its state and its
 * game. A type without a row means the full lobby: the state is ALL_GAME, and entering by type
 * does nothing.
 */
#include "lobby/flow/LobbyTypeManager.h"

#include "framework/config/GlobalData.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"

namespace mirvel {
namespace {

struct SingleGameLobby {
    LobbyType type;
    LobbyState state;
    GameName game;
};

// The search stops at the first match, so each type may have one row only.
constexpr SingleGameLobby SINGLE_GAME_LOBBIES[] = {
    {LobbyType::COLOR_FILL, LobbyState::ONLY_COLORFILL, GameName::COLOR_FILL},
    {LobbyType::ONE_LINE, LobbyState::ONLY_ONELINE, GameName::ONE_LINE},
    {LobbyType::SUDOKU, LobbyState::ONLY_SUKODU, GameName::SUDOKU},
};

const SingleGameLobby* FindSingleGameLobby() {
    const auto lobby = std::ranges::find(SINGLE_GAME_LOBBIES, GlobalData::lobbyType, &SingleGameLobby::type);
    return lobby == std::end(SINGLE_GAME_LOBBIES) ? nullptr : lobby;
}

} // namespace

LobbyState LobbyTypeManager::GetLobbyState() {
    const SingleGameLobby* lobby = FindSingleGameLobby();
    return lobby ? lobby->state : LobbyState::ALL_GAME;
}

void LobbyTypeManager::EnterGameByLobbyType() {
    // With ONE_LINE as the type, this opens that game's stage list in the mode last saved for it.
    if (const SingleGameLobby* lobby = FindSingleGameLobby())
        LobbyUtils::OpenGameStage(LobbyModel::inst().GetLastMode(lobby->game), lobby->game);
}

} // namespace mirvel
