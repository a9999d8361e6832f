/*
 * Checks both directions of the remote save. Local changes gather in a batch under their paths
 * until a timed flush empties it; a downloaded save is offered to HandleRemoteJsonData and then
 * written over the local state by UseRemoteCoverLocal. The constructor gives three games one
 * record and one pass each, so a test can see what was touched.
 */
#include <gmock/gmock.h>

#include "framework/time/TimeManager.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "lobby/save/RemoteSaveManager.h"
#include "progression/model/CharModel.h"
#include "tests/support/LogCapture.h"

namespace mirvel {

namespace {

using testing::ElementsAre;

class RemoteSaveTest : public testing::Test {
protected:
    RemoteSaveTest() {
        lobby.Init4Dev();
        StageModel::inst().LoadListedGames();
        for (const GameName game : {GameName::PLUMBER, GameName::SUDOKU, GameName::FLOW}) {
            StageModel::inst().ForceUpdateRecord(game, {.lv = 1, .stg = 1}, false);
            lobby.SavePassStageNum(game, GameMode::EASY, 1, false);
        }
    }

    // The stage records and the pass count.
    std::pair<int, int> Progress(GameName game) {
        return {StageModel::inst().CountRecords(game), lobby.FetchPassCount(game)};
    }

    LobbyModel& lobby = LobbyModel::inst();
    RemoteSaveManager& remote = RemoteSaveManager::inst();
    const LogCapture log;
};

TEST_F(RemoteSaveTest, OneFlushServesEveryChangeOfATenthOfASecond) {
    remote.SaveGold(1);
    TimeManager::Update(0.06f);
    remote.SaveGold(2);
    remote.SaveOneStageRecord(GameName::ONE_LINE, {.lv = 2, .stg = 7});
    // The second gold has replaced the first under the same path, and this deletion cancels the
    // record saved just before, so one entry is left waiting.
    remote.DeleteOneStageRecord(GameName::ONE_LINE, 2, 7);
    EXPECT_EQ(remote.batch(), (RemoteSaveManager::Batch{{"/gold", 2}}));
    // The flush comes 0.12 seconds after the first change but only 0.06 after the last, so later
    // changes do not restart the clock. The next change begins a new tenth.
    TimeManager::Update(0.06f);
    EXPECT_TRUE(remote.batch().empty());
    remote.SaveGold(3);
    TimeManager::Update(0.06f);
    EXPECT_EQ(remote.batch().size(), 1u);
}

TEST_F(RemoteSaveTest, TheLocalStateGoesIntoTheBatchUnderItsPaths) {
    remote.UseLocalCoverRemote();
    RemoteSaveManager::Batch batch = remote.batch();
    EXPECT_EQ(batch["/gold"].Int(), CharModel::inst().gold());
    // A record travels as JSON text inside a string, with its time written out as 0.
    EXPECT_EQ(batch["/FLOW/1_1"].String(), R"({"lv":1,"stg":1,"t":0})");
    EXPECT_THAT(batch["/unlockedInfo/PLUMBER_EASY"].String(), testing::StartsWith(R"({"gameName":3,"gameMode":0,)"));
}

TEST_F(RemoteSaveTest, ADownloadedSaveReplacesOnlyTheGamesItCarries) {
    const char* save = R"({"gold": 77, "colour": 1,
        "Plumber": {"2_1": "{\"lv\":2,\"stg\":1}", "2_2": "{\"lv\":2,\"stg\":2}"},
        "unlockedInfo": {"x": {"gameName": 3, "gameMode": 1, "unlockCount": 5}}})";
    EXPECT_TRUE(remote.HandleRemoteJsonData(save));
    remote.UseRemoteCoverLocal(*Json::Parse(save));

    EXPECT_EQ(CharModel::inst().gold(), 77);
    EXPECT_EQ(Progress(GameName::PLUMBER), std::pair(2, 2));
    EXPECT_EQ(Progress(GameName::SUDOKU), std::pair(0, 0));
    EXPECT_EQ(Progress(GameName::FLOW), std::pair(1, 1));
    // Once applied, the same save no longer asks to be handled. The unknown key cost one error and
    // did not stop the gold from arriving.
    EXPECT_FALSE(remote.HandleRemoteJsonData(save));
    EXPECT_THAT(log.errors, ElementsAre("unhandle save key:colour"));
}

TEST_F(RemoteSaveTest, ABadSaveChangesNothing) {
    const int gold = CharModel::inst().gold();
    // The second save carries a good gold value beside a part that is refused. The 7 must not
    // arrive, so a save has to be checked whole before anything is written.
    for (const char* save : {"[]", R"({"gold": 7, "loginRwd": {}})", R"({"sudoku": {"a": {"lv": 99, "stg": 1}}})"})
        remote.UseRemoteCoverLocal(*Json::Parse(save));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(CharModel::inst().gold(), gold);
    EXPECT_EQ(Progress(GameName::PLUMBER), std::pair(1, 1));
}

} // namespace

} // namespace mirvel
