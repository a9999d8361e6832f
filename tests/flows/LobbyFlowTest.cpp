#include "framework/windows/WindowExtend.h"
#include "framework/windows/WindowManager.h"
#include "games/escape_moonie/model/moonie/MoonieModel.h"
#include "games/line_connect/model/flow/FlowModel.h"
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

// An entry object that is kept for the process is disposed before each new entry: the window of the stage before
// gives way to the new stage, and a stage that is refused next finds nothing of its predecessor in the model.
TEST_F(LobbyFlow, EachEntryDisposesWhatTheEntryBeforeLeft) {
    struct Case {
        GameName game;
        WindowId window;
        std::function<bool()> modelIsEmpty;
    };
    const Case cases[] = {
        {GameName::FLOW, WindowId::FLOW_RECT,
         [] { return line_connect::FlowModel::inst().levelData.lstGridData.empty(); }},
        {GameName::MOONIE, WindowId::MOONIE, [] { return moonie::MoonieModel::inst().levelData.pathInfo.empty(); }},
    };
    player.Launch();
    for (const Case& entry : cases) {
        SCOPED_TRACE(EnumName(entry.game));
        Play(fmt::format("join {} EASY 1", entry.game));
        const std::string first = WindowManager::GetWindow(entry.window)->uuid();
        LobbyUtils::JoinGame(2, GameMode::EASY, entry.game);
        Play(fmt::format("wait 0.1; expect windows {}", entry.window));
        EXPECT_NE(WindowManager::GetWindow(entry.window)->uuid(), first);
        ASSERT_FALSE(entry.modelIsEmpty());

        UseStage({entry.game, GameMode::EASY, 3}, "{");
        LobbyUtils::JoinGame(3, GameMode::EASY, entry.game);
        Play("expect error \"bad stage 1_3\" 1");
        EXPECT_TRUE(entry.modelIsEmpty());
        Play("wait 1; expect windows LOBBY");
    }
}

} // namespace
} // namespace mirvel
