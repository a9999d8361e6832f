/*
 * Checks how progress is kept in Prefs and how it is put right when the stored values are damaged
 * or disagree. Pass writes stage records and the pass count together; tests that need a mismatch
 * overwrite the count afterwards. A newly built StageModel reads what was stored, so it shows what
 * was really saved and not just what the shared instance holds.
 */
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/ProgressRepair.h"
#include "tests/lobby/LobbyFixture.h"

namespace mirvel {
namespace {

using enum GameName;
using GameMode::EASY, GameMode::ELITE, GameMode::HARD, GameMode::NORMAL;
using Progress = LobbyFixture;

TEST_F(Progress, KeepsTheQuickerRecordInTheStoredForm) {
    // 90 is stored, 60 replaces it and 75 is ignored. Keys are made of level and stage, and NORMAL
    // is level 2.
    for (const int seconds : {90, 60, 75})
        StageModel::inst().UpdateRecord(SUDOKU, 2, 15, seconds);
    EXPECT_EQ(Prefs::GetString("sudoku"), R"({"keys":["2_15"],"values":[{"lv":2,"stg":15,"t":60}]})");
    EXPECT_TRUE(StageModel().HasPassed(SUDOKU, NORMAL, 15));
}

TEST_F(Progress, StillSavesAfterClearAllData) {
    Pass(FLOW_EXTEND, EASY, 3);
    StageModel::inst().ClearAllData();
    StageModel::inst().UpdateRecord(FLOW_EXTEND, 1, 9, 0);
    const StageModel reloaded;
    EXPECT_EQ(reloaded.CountRecords(FLOW_EXTEND), 1);
    EXPECT_TRUE(reloaded.HasPassed(FLOW_EXTEND, EASY, 9));
}

TEST_F(Progress, SetsADamagedRecordTableAside) {
    // The text breaks off inside its second key. It costs one error, is kept unchanged under
    // Plumber.damaged and gives way to an empty table, so the new pass is the only record.
    Prefs::SetString("Plumber", R"({"keys":["1_1"],"val)");
    Pass(PLUMBER, EASY, 1);
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_EQ(Prefs::GetString("Plumber.damaged"), R"({"keys":["1_1"],"val)");
    EXPECT_EQ(StageModel().CountRecords(PLUMBER), 1);
}

TEST_F(Progress, OnlyAForcedSaveLowersAPassCount) {
    lobby.SavePassStageNum(COLOR_FILL, EASY, 7, false);
    lobby.SavePassStageNum(COLOR_FILL, EASY, 5, false);
    EXPECT_EQ(Prefs::GetInt("PassCOLOR_FILL_EASY"), 7);
    lobby.SavePassStageNum(COLOR_FILL, EASY, 5, true);
    EXPECT_EQ(lobby.FetchPassCount(), 5);
}

TEST_F(Progress, AModeIsClosedPartlyOpenOrWhollyOpen) {
    // EASY is open without a stored count. HARD has 10 free stages, so 10 is partly open, and 11,
    // being more than that, opens all 40. GetUnlockCount also writes its answer back, which the
    // last check reads.
    const struct {
        GameMode mode;
        int stored;
        int open;
    } cases[] = {{EASY, 0, 40}, {HARD, 0, 0}, {HARD, 10, 10}, {HARD, 11, 40}};
    for (const auto& [mode, stored, open] : cases) {
        const std::string key = Format("unlockPLUMBER_{0}", mode);
        Prefs::SetInt(key, stored);
        EXPECT_EQ(lobby.GetUnlockCount(PLUMBER, mode), open) << key << stored;
        EXPECT_EQ(Prefs::GetInt(key), open);
    }
}

TEST_F(Progress, ALevelOpensItsGamesAndQueuesEachNoticeOnce) {
    LobbyUtils::CheckLevelGameUnlock();
    EXPECT_EQ(Prefs::GetInt("GameUnlock13"), ToInt(UnlockState::LOCK));
    // A trial state does not keep the game from opening. Level 3 opens FILL_ONE_LINE, due at 2,
    // and TANGRAM, due at 3; the repeated call queues neither again, and MOONIE waits for level 4.
    lobby.SaveUnlockState(TANGRAM, UnlockState::CAN_TRY);
    player.SetLevel(3);
    LobbyUtils::CheckLevelGameUnlock();
    LobbyUtils::CheckLevelGameUnlock();
    EXPECT_EQ(Prefs::GetString("NeedShowGameOpen"), "[13,5]");
    EXPECT_TRUE(lobby.IsUnlocked(TANGRAM));
    EXPECT_FALSE(lobby.IsUnlocked(MOONIE));
}

TEST_F(Progress, FindsTheFirstUnpassedStageOrTheVeryLast) {
    const auto next = [] {
        const auto [mode, stage] = LobbyUtils::GetFirstNotPassLevel(TANGRAM_SHAPES);
        return StageKey(LevelOf(mode), stage);
    };
    Pass(TANGRAM_SHAPES, EASY, 20);
    Pass(TANGRAM_SHAPES, NORMAL, 4);
    EXPECT_EQ(next(), "2_5");
    EXPECT_FALSE(LobbyUtils::IsCompleteAllLevel(TANGRAM_SHAPES));
    Pass(TANGRAM_SHAPES, NORMAL, 20);
    Pass(TANGRAM_SHAPES, HARD, 20);
    EXPECT_EQ(next(), "3_20");
    EXPECT_TRUE(LobbyUtils::IsCompleteAllLevel(TANGRAM_SHAPES));
}

TEST_F(Progress, TrimsWhatTheCatalogueNoLongerHas) {
    // EASY has 20 stages, so five of these records go. The game has no ELITE, so the three there
    // go too, which leaves 20 + 2.
    Pass(TANGRAM_SHAPES, EASY, 25);
    Pass(TANGRAM_SHAPES, NORMAL, 2);
    Pass(TANGRAM_SHAPES, ELITE, 3);
    ProgressRepair::TrimRecords();
    EXPECT_EQ(StageModel().CountRecords(TANGRAM_SHAPES), 22);
    EXPECT_EQ(lobby.GetPassStageNum(TANGRAM_SHAPES, EASY), 20);
    EXPECT_EQ(lobby.GetPassStageNum(TANGRAM_SHAPES, ELITE), 0);
}

TEST_F(Progress, ADamagedPassCountIsBoundedByItsModeBeforeTheLevelFollowsIt) {
    Prefs::SetInt("PassSUDOKU_EASY", 1000000001);
    Prefs::SetInt("PassPLUMBER_NORMAL", -2147483647 - 1);
    Pass(PLUMBER, EASY, 3);
    // Must come before RecomputeLevel, or the level would follow a count of over a thousand
    // million. The two bad counts become 50 and 0 with a warning each, and 50 + 3 makes 53.
    ProgressRepair::TrimRecords();
    ProgressRepair::RecomputeLevel();
    EXPECT_EQ(lobby.GetPassStageNum(SUDOKU, EASY), 50);
    EXPECT_EQ(lobby.GetPassStageNum(PLUMBER, NORMAL), 0);
    EXPECT_EQ(lobby.FetchPassCount(), 53);
    EXPECT_EQ(log.warnings.size(), 2);
    EXPECT_GT(player.level(), 1);
}

TEST_F(Progress, APassCountThatItsRecordsDoNotBearOutIsMadeToAgreeWithThem) {
    // The larger number wins: Plumber's count of 5 adds the missing records, Flow's 4 records
    // raise its count, and One Line already agrees and is left alone.
    const struct {
        GameName game;
        int recorded;
        int stored;
        int kept;
    } cases[] = {{PLUMBER, 3, 5, 5}, {FLOW, 4, 1, 4}, {COLOR_FILL, 0, 2, 2}, {ONE_LINE, 3, 3, 3}};
    for (const auto& [game, recorded, stored, kept] : cases) {
        Pass(game, EASY, recorded);
        lobby.SavePassStageNum(game, EASY, stored, true);
    }
    const std::string sound = Prefs::GetString("oneLine");
    ProgressRepair::TrimRecords();
    // The second run finds nothing to mend, so there are three warnings and not six.
    ProgressRepair::TrimRecords();
    const StageModel reloaded;
    for (const auto& [game, recorded, stored, kept] : cases) {
        EXPECT_EQ(lobby.GetPassStageNum(game, EASY), kept) << EnumName(game);
        EXPECT_EQ(reloaded.CountRecords(game), kept) << EnumName(game);
        EXPECT_TRUE(kept == 0 || reloaded.HasPassed(game, EASY, kept)) << EnumName(game);
    }
    EXPECT_EQ(log.warnings.size(), 3);
    EXPECT_EQ(Prefs::GetString("oneLine"), sound);
}

TEST_F(Progress, RepairsAnOldSaveOnlyOnce) {
    Pass(PLUMBER, EASY, 4);
    Prefs::SetInt("PassPLUMBER_EASY", 9);
    ProgressRepair::CountPassesOnce();
    // This count has no records behind it. A second recount would set it to 0, and the restoring
    // call would then have no 3 to build records from.
    Prefs::SetInt("PassTANGRAM_NORMAL", 3);
    ProgressRepair::CountPassesOnce();
    ProgressRepair::RestoreTangramRecordsOnce();
    EXPECT_EQ(lobby.GetPassStageNum(PLUMBER, EASY), 4);
    EXPECT_EQ(StageModel::inst().CountRecords(TANGRAM), 3);
}

TEST_F(Progress, OpensEveryGameForAReturningPlayerButNeverForANewOne) {
    player.isFirstAwake = true;
    // The call for a new player uses up the one chance, so the next does nothing although the flag
    // is off. Deleting the key gives the chance back.
    ProgressRepair::OpenGamesForOldPlayerOnce();
    player.isFirstAwake = false;
    ProgressRepair::OpenGamesForOldPlayerOnce();
    EXPECT_FALSE(lobby.IsUnlocked(MOONIE));

    Prefs::DeleteKey("OldPlayerGameFreeUnlock");
    ProgressRepair::OpenGamesForOldPlayerOnce();
    EXPECT_TRUE(lobby.IsUnlocked(MOONIE));
}

} // namespace
} // namespace mirvel
