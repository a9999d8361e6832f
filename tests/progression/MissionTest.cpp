/*
 * Checks how missions are loaded, counted, paid and saved. Events reach MissionManager through
 * AddCheckCount or the engine loop, the counts are read back from MissionModel, and progress is
 * stored in Prefs under "MissionInfo" and the id. Anything that Init should find, such as old
 * records or finished stages, must be in place before Start.
 */
#include <gmock/gmock.h>

#include "engine/loop/Engine.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/mission/MissionManager.h"
#include "tests/support/LogCapture.h"

namespace mirvel {
namespace {

using enum MissionCheckType;

// The clock starts two minutes before midnight, which lets a test reach the next day in a few
// simulated minutes.
struct Missions : testing::Test {
    void SetUp() override {
        Clock::Fix({2026, 6, 10, 23, 58});
        ASSERT_TRUE(LobbyModel::inst().Init4Dev());
    }

    // The overlay has to come before Init, which reads the mission table.
    void Start(const std::string& fixture = "missions") {
        Resources::AddOverlay("tests/progression/fixtures/" + fixture);
        manager.Init();
    }

    static int Count(const std::string& id) { return MissionModel::inst().dicMissionInfo[id].checkCount; }

    static void SaveRecord(const std::string& id, int count, DateTime time) {
        Prefs::SetString("MissionInfo" + id, MissionInfo{0, count, time}.ToText());
    }

    MissionManager& manager = MissionManager::inst();
};

// A stage pays once its count is reached and then moves on: 50 after the first hint, 80 after ten.
// The saved stageIndex records what has been paid, next to the count.
TEST_F(Missions, PayEachStageOnce) {
    Start();
    EXPECT_EQ(manager.TryGetMissionReward("hints"), std::nullopt);
    manager.AddCheckCount(USE_TIP, 1);
    EXPECT_EQ(manager.TryGetMissionReward("hints"), 50);
    EXPECT_EQ(manager.TryGetMissionReward("hints"), std::nullopt);
    manager.AddCheckCount(USE_TIP, 9);
    EXPECT_EQ(manager.TryGetAllMissionReward(), 80);
    EXPECT_EQ(manager.TryGetAllMissionReward(), std::nullopt);
    EXPECT_EQ(Prefs::GetString("MissionInfohints"),
              R"({"stageIndex":2,"checkCount":10,"checkCountLastUpdateTime":"06/10/2026 23:58:00"})");
}

// The amounts are powers of ten, so each digit of a sum tells whether one call got through. 1101
// in "base" means that the call with 10 was held back, 1010 in "extension" that those with 1 and
// 100 were. The call that names no game passes all three filters.
TEST_F(Missions, CountOnlyWhatTheirFiltersLetThrough) {
    Start();
    manager.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 1, GameName::PLUMBER, "1_1");
    manager.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 10, GameName::TANGRAM_CLASSIC, "1_10");
    manager.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 100, GameName::SUDOKU, "1_10");
    manager.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 1000);
    EXPECT_EQ(Count("base"), 1101);
    EXPECT_EQ(Count("extension"), 1010);
    EXPECT_EQ(Count("listed"), 1011);
    manager.AddCheckCount(COMPLETE_GAME_SPECIFIED_LEVEL, 1, GameName::PLUMBER, "1_1");
    EXPECT_EQ(Count("stage"), 0);
    manager.AddCheckCount(COMPLETE_GAME_SPECIFIED_LEVEL, 1, GameName::PLUMBER, "1_10");
    EXPECT_EQ(Count("stage"), 1);
}

// The play happens before Start, so the counts of 1 can only come from Init looking at what the
// lobby and the stages already hold.
TEST_F(Missions, CreditWhatWasDoneBeforeTheyExisted) {
    LobbyModel& lobby = LobbyModel::inst();
    lobby.SaveUnlockCount(GameName::PLUMBER, GameMode::HARD, 40);
    lobby.SaveUnlockCount(GameName::PLUMBER, GameMode::ELITE, 10);
    for (const LevelInfo& info : lobby.GetGameBrief(GameName::PLUMBER).arrInfos)
        lobby.SavePassStageNum(GameName::PLUMBER, info.mode, info.stageNum, true);
    StageModel::inst().UpdateRecord(GameName::PLUMBER, 1, 10, 0);
    Start();
    for (const char* id : {"login", "modes", "whole", "stage"})
        EXPECT_EQ(Count(id), 1) << id;
}

// The records are one day old. "minutes" is daily and is cleared, "hints" keeps its 7, and "login"
// keeps its 7 and gains one for this start.
TEST_F(Missions, DropOnlyDailyRecordsOfAnotherDay) {
    SaveRecord("minutes", 7, {2026, 6, 9});
    SaveRecord("hints", 7, {2026, 6, 9});
    SaveRecord("login", 7, {2026, 6, 9});
    Start();
    EXPECT_EQ(Count("minutes"), 0);
    EXPECT_EQ(Count("hints"), 7);
    EXPECT_EQ(Count("login"), 8);
}

TEST_F(Missions, CountMinutesAndOneLoginAcrossMidnight) {
    Start();
    // 2000 steps of 0.1 make 200 seconds, which are 3 full minutes and end at 00:01:20. The login
    // count is 1 from Init and 1 from midnight, and the minutes counted before midnight are not
    // cleared on the way.
    for (int step = 0; step < 2000; ++step)
        Engine::Step(0.1f);
    EXPECT_EQ(Count("minutes"), 3);
    EXPECT_EQ(Count("login"), 2);
}

TEST_F(Missions, SkipBadRowsAndRestartUnreadableRecords) {
    // The capture must exist before Start, as the errors are logged while the table and the record
    // are read.
    LogCapture log;
    Prefs::SetString("MissionInfogood", R"({"stageIndex":-1,"checkCount":4,"checkCountLastUpdateTime":"soon"})");
    Start("bad_missions");
    EXPECT_EQ(log.errors.size(), 5u);
    ASSERT_EQ(MissionModel::inst().dicMissionData.size(), 1u);
    manager.AddCheckCount(USE_TIP, 1);
    EXPECT_EQ(manager.TryGetAllMissionReward(), 50);
}

// No overlay here: this reads the table the game ships. Stages must rise in checkCount, and a new
// player must have nothing to collect yet.
TEST_F(Missions, ShippedTableCoversEveryCheckType) {
    manager.Init();
    std::set<MissionCheckType> types;
    for (const auto& [id, mission] : MissionModel::inst().dicMissionData) {
        types.insert(mission.checkType);
        EXPECT_TRUE(std::ranges::is_sorted(mission.lstStage, {}, &MissionStageData::checkCount)) << id;
    }
    // The set iterates in ascending order without duplicates, so this comparison needs EnumValues
    // in ascending order too.
    EXPECT_THAT(types, testing::ElementsAreArray(EnumValues<MissionCheckType>()));
    EXPECT_FALSE(manager.HasRewardMission());
}

} // namespace
} // namespace mirvel
