#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "tests/flows/AppTest.h"

namespace mirvel {
namespace {

using LobbyFlow = AppTest;

TEST_F(LobbyFlow, AnAcceptedOfferStartsTheFirstUnpassedStage) {
    Play("pass PLUMBER EASY 40; pass PLUMBER NORMAL 2");
    WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, GameName::PLUMBER, true);
    Play("tap LB_EXTEND_GAME_ACTIVE/btnPlayRightNow; expect windows PLUMBER_MAIN; expect stage PLUMBER:2_3");
}

TEST_F(LobbyFlow, AListOpenedFromAnEditorLiesAboveTheLobby) {
    Play("launch scene PlumberEditor");
    LobbyUtils::OpenGameMode(GameName::PLUMBER, GameMode::EASY);
    Play("wait 0.5; expect scene Lobby; expect windows LOBBY,LB_GAME_MODE");
}

} // namespace
} // namespace mirvel
