/*
 * Plays Plumber stages through GamePlayMonitor and checks what a win leaves in the player, brain
 * and pass totals, then how GameManager keeps one module object for two games and how stage data
 * is loaded. Start writes the selection into GameSltInfo before GameStart, and CompleteGame books
 * that selection, so the order matters. Standing puts four totals into one array, which lets a
 * test compare whole states.
 */
#include "framework/messaging/Message.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/flow/GameManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/model/ProgressRepair.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/model/mission/MissionManager.h"
#include "tests/lobby/LobbyFixture.h"

namespace mirvel {
namespace {

class Booking : public LobbyFixture {
protected:
    static void Start(int stage) {
        GameSltInfo::name = GameName::PLUMBER;
        GameSltInfo::num = stage;
        GamePlayMonitor::GameStart();
    }

    static void Win(int stage) {
        Start(stage);
        GamePlayMonitor::CompleteGame();
    }

    // Level, experience, brain rating and passes.
    std::array<int, 4> Standing() const {
        return {player.level(), player.exp(), BrainModel::inst().totalBrainValue(), lobby.FetchPassCount()};
    }
};

TEST_F(Booking, ALevelUpPaysTheRowThatWasLeftAndAReplayEarnsNothing) {
    // The row is copied, so it stays that of level 1 after the win has moved the player on.
    // Starting 10 short of row.exp, the win's 10 experience lands exactly on the threshold: level
    // 2 with 0 left over.
    const CharLevelData row = *player.GetLevelData(1);
    player.SetExp(row.exp - 10);
    Win(1);
    EXPECT_EQ(player.gold(), row.rewardCoin);
    EXPECT_EQ(Standing(), (std::array{2, 0, 0, 1}));
    Win(1);
    EXPECT_EQ(player.gold(), row.rewardCoin);
    EXPECT_EQ(Standing(), (std::array{2, 0, 0, 1}));
}

TEST_F(Booking, StartUpArrivesAtWhatTheWinsBuiltUp) {
    for (int stage = 1; stage <= 23; ++stage)
        Win(stage);
    const auto earned = Standing();
    EXPECT_EQ(BrainModel::inst().GetBrainValue(BrainType::LOGIC), 4);

    // Only level and experience are cleared. The brain ratings still stand when InitBrainValue
    // runs, so it has to replace them; adding to them would turn the 4 for LOGIC into 8.
    player.SetLevel(0);
    player.SetExp(0);
    ProgressRepair::RecomputeLevel();
    BrainModel::inst().InitBrainValue(lobby);
    EXPECT_EQ(Standing(), earned);
}

TEST_F(Booking, AWinByHintIsBookedAfterTheHint) {
    MissionManager::inst().Init();
    int countsChanged = 0;
    const Owner listener;
    Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE, {&listener, [&] { ++countsChanged; }});
    Win(1);
    const int withoutHint = std::exchange(countsChanged, 0);

    Start(2);
    {
        // While this scope is open, CompleteGame leaves the pass count at 1. The win is booked
        // when the scope closes, after UseTipOnce has run, and then changes fewer mission counts
        // than the plain win.
        const GamePlayMonitor::HintScope hint;
        GamePlayMonitor::CompleteGame();
        EXPECT_EQ(lobby.FetchPassCount(), 1);
        GamePlayMonitor::UseTipOnce();
    }
    EXPECT_EQ(lobby.FetchPassCount(), 2);
    EXPECT_LT(countsChanged, withoutHint);
}

using GameEntry = LobbyFixture;

struct RecordingEntry {
    // Static, because GameManager makes the object and the test never holds it.
    static inline std::string calls;
    RecordingEntry() { calls += "new "; }
    void Init() { calls += "init "; }
    void Dispose() { calls += "reset "; }
};

TEST_F(GameEntry, GamesOfOneModuleShareAnObjectThatIsResetBetweenEntries) {
    GameManager& games = GameManager::inst();
    games.Register<RecordingEntry>({GameName::TANGRAM, GameName::TANGRAM_CLASSIC}, &RecordingEntry::Init,
                                   &RecordingEntry::Dispose);
    games.ChangeGame(GameName::TANGRAM, false);
    games.ChangeGame(GameName::TANGRAM_CLASSIC, false);
    EXPECT_EQ(RecordingEntry::calls, "new init reset init ");
}

TEST_F(GameEntry, HandsOverAStageOrLogsWhyNot) {
    std::vector<std::string> loaded;
    const auto load = [&](GameName game, int stage) {
        GameLevelDataTool::LoadLevelData(game, GameMode::EASY, stage,
                                         Detached{[&](const std::string& text) { loaded.push_back(text); }});
    };
    load(GameName::PLUMBER, 7);
    load(GameName::GEAR, 7);
    // Plumber has 40 stages in EASY, so the pack has no entry 1_41, while Gear has no pack at all.
    // Each failure logs one error and leaves the callback uncalled.
    load(GameName::PLUMBER, 41);
    const Json pack = *Json::Parse(*Resources::LoadText("GameLevelData/Plumber/1"));
    EXPECT_THAT(loaded, testing::ElementsAre(pack["1_7"].String()));
    EXPECT_THAT(log.errors,
                testing::ElementsAre("Load mode data GameLevelData/Gear/1 error", testing::HasSubstr("1_41")));
}

} // namespace
} // namespace mirvel
