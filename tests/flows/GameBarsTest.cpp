/*
 * Joins real pipe stages and checks the bars around the board: what a hint costs, how a gift hint
 * is delivered, which missions a win counts for, and when ads, the guiding hand and the wheel
 * appear. The test puts its own callbacks into the hint button, either answering at once or
 * keeping the button's callback to call later. They go in after the stage is joined, because the
 * button belongs to the open stage window.
 */
#include "framework/messaging/Message.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "progression/model/NotificationCenter.h"
#include "progression/model/mission/MissionManager.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"
#include "ui/common/bars/UIBottomAreaFrame.h"
#include "ui/common/bars/UIRouletteEntranceBtn.h"

namespace mirvel {
namespace {

using namespace UI::Common;

// The bars of a real stage, with the test in the place of the game's hint routine.
class GameBars : public AppTest {
protected:
    UIAdGameTipsCom& hintButton() { return player.Get<UIAdGameTipsCom>("PLUMBER_MAIN/comAdTips"); }

    void AnswerHints(bool shown) {
        // The result tells the button whether a hint appeared, and it charges for the hint only on
        // true.
        hintButton().calleeInvokeTip = Detached{[this, shown] {
            ++asked;
            return shown;
        }};
    }
    void DeferHints() {
        hintButton().calleeDelayInvoke = Detached{[this](Action onShown) {
            ++asked;
            // Keeps what the button wants done once the hint is visible; a test calls it to report
            // that moment, so a hint must have been asked for first.
            book = std::move(onShown);
        }};
    }
    static int Progress(const char* missionId) { return MissionModel::inst().dicMissionInfo[missionId].checkCount; }

    int asked = 0;
    Action book;
};

TEST_F(GameBars, AHintThatIsNotShownCostsNothing) {
    // One free hint is left. The shown hint raises the count to 3, after which a hint costs 50
    // gold; the last one is not shown, so the gold stays at 50.
    Play("pref freeTipsUsedCnt 2; gold 50; join PLUMBER HARD 5");
    AnswerHints(false);
    Play("tap PLUMBER_MAIN/comAdTips; expect pref freeTipsUsedCnt 2");
    AnswerHints(true);
    Play("tap PLUMBER_MAIN/comAdTips; expect pref freeTipsUsedCnt 3");
    AnswerHints(false);
    Play("tap PLUMBER_MAIN/comAdTips; expect gold 50");
    EXPECT_EQ(asked, 3);
}

TEST_F(GameBars, ADeferredHintIsChargedWhenShownAndSendsThePoorToTheShop) {
    // With the free hints used up, the 99 gold pay for one hint and leave 49. That is less than
    // 50, so the second tap opens the shop without asking the game, and the count of asked hints
    // stays at 1.
    Play("pref freeTipsUsedCnt 3; gold 99; join PLUMBER HARD 5");
    DeferHints();
    Play("tap PLUMBER_MAIN/comAdTips; wait 1; expect gold 99");
    book();
    Play("expect gold 49; tap PLUMBER_MAIN/comAdTips; await top PURCHASE; expect gold 49");
    EXPECT_EQ(asked, 1);
}

TEST_F(GameBars, AGiftHintIsDeliveredOnceAndBooksNothing) {
    Play("gold 0; join PLUMBER HARD 5");
    DeferHints();
    NotificationCenter::inst().showTips = true;
    Message::Send(MsgType::FREE_USE_TIP);
    Play("tap CONFIRM/btnConfirm; expect open USE_TIP_EFFECT");
    // The game is not asked while the effect window is open, but once it has closed.
    EXPECT_EQ(asked, 0);
    Play("await not open USE_TIP_EFFECT");
    EXPECT_EQ(asked, 1);
    // Reporting a gift hint as shown charges nothing, so the count of free hints is never written.
    book();
    Play("expect pref freeTipsUsedCnt absent; join PLUMBER HARD 6; expect not open CONFIRM");
}

TEST_F(GameBars, AWaitingGiftIsOfferedAboveTheNextStage) {
    player.Launch();
    // Only the flag is set, before any stage is open, so joining must find the waiting gift.
    // Closing the offer delivers it as well.
    NotificationCenter::inst().showTips = true;
    Play("join PLUMBER HARD 5; expect top CONFIRM");
    AnswerHints(true);
    Play("tap CONFIRM/btnClose; await not open USE_TIP_EFFECT; expect pref freeTipsUsedCnt absent");
    EXPECT_EQ(asked, 1);
}

TEST_F(GameBars, AWinByHintIsNoWinWithoutHints) {
    Play("join PLUMBER HARD 5");
    hintButton().calleeInvokeTip = [] {
        // The win comes while the button is still waiting for the answer, so the hint has to count
        // as used before the callback returns.
        GamePlayMonitor::CompleteGame();
        return true;
    };
    Play("tap PLUMBER_MAIN/comAdTips");
    EXPECT_EQ(Progress("daily_pass"), 1);
    EXPECT_EQ(Progress("daily_no_tip"), 0);
}

TEST_F(GameBars, ABoardThatTheFirstHintFinishesIsWonWithAHint) {
    // The first stage of the pipes with two of its three straight pipes already turned.
    const drive::StageRef stage{GameName::PLUMBER, GameMode::EASY, 1};
    std::string text = stage.Text();
    for (const int cell : {11, 12}) {
        const std::string pipe =
            fmt::format(R"(index\\\":{},\\\"pipetype\\\":1,\\\"pipecolor\\\":0,\\\"defaultRotation\\\":)", cell);
        // The assertion below guards the replacement, which swaps the single digit after this text
        // for 90.
        const size_t at = text.find(pipe);
        ASSERT_NE(at, std::string::npos) << cell;
        text.replace(at + pipe.size(), 1, "90");
    }
    JoinStage(stage, text);
    Play("tap PLUMBER_MAIN/comAdTips; await top FINISH; expect pref freeTipsUsedCnt 1");
    EXPECT_EQ(Progress("daily_pass"), 1);
    EXPECT_EQ(Progress("daily_no_tip"), 0);
}

TEST_F(GameBars, AResetRequestsTwoAdsBeforeTheGameHearsOfIt) {
    Play("join PLUMBER HARD 5");
    // Takes away the requests logged so far, so that the count below starts at the tap.
    player.witness.logs.Take("Cell: ADShowNative");
    int requests = 0;
    // Counts inside the click event, so requests made later in the same tap would be missed.
    const Detached countRequests{[&] { requests = player.witness.logs.Take("Cell: ADShowNative"); }};
    player.Get("PLUMBER_MAIN/btnReset").onClick.Add(countRequests);
    Play("tap PLUMBER_MAIN/btnReset");
    EXPECT_EQ(requests, 2);
}

TEST_F(GameBars, TheHandPointsAtAFirstRewardExceptInTutorials) {
    Play("pass PLUMBER EASY 10; join PLUMBER EASY 3; expect page PLUMBER_MAIN/btnMission ctrlReward none");
    // Two more wins without a hint make a reward due. The button then plays its effect in stage 3
    // too, but the hand waits for stage 4.
    MissionManager::inst().AddCheckCount(MissionCheckType::COMPLETE_LEVEL_UNUSE_TIP, 2);
    Play("expect playing PLUMBER_MAIN/btnMission tReward; expect not shown PLUMBER_MAIN/frmMissionGuide");
    Play("join PLUMBER EASY 4; expect shown PLUMBER_MAIN/frmMissionGuide");
    MissionManager::inst().TryGetAllMissionReward();
    Play("expect not shown PLUMBER_MAIN/frmMissionGuide; expect not playing PLUMBER_MAIN/btnMission tReward");
}

TEST_F(GameBars, TheWheelIsOfferedForAWhileAfterThreeTries) {
    RouletteModel& model = RouletteModel::inst();
    // Sets the counters directly and has the button decide anew. It takes 3 tries, and 5 declined
    // videos withhold the offer while 4 do not.
    const auto checkAfter = [&](int tries, int declinedVideos) {
        model.SetTryCount(tries);
        model.notWatchAdCount = declinedVideos;
        player.Get<UIRouletteEntranceBtn>("PLUMBER_MAIN/btnRoulette").CheckActive();
        return player.Get("PLUMBER_MAIN/btnRoulette").touchable();
    };
    Play("join PLUMBER HARD 5");
    EXPECT_FALSE(checkAfter(2, 0));
    EXPECT_FALSE(checkAfter(3, 5));
    EXPECT_TRUE(checkAfter(3, 4));
    Play("wait 44; expect touchable PLUMBER_MAIN/btnRoulette");

    // The offer carries over into the next stage, is still there after 9 s and gone after 10.5 s,
    // and does not return in the stage after that.
    Play("join PLUMBER HARD 6; wait 9; expect touchable PLUMBER_MAIN/btnRoulette");
    Play("wait 1.5; expect not touchable PLUMBER_MAIN/btnRoulette");
    Play("join PLUMBER HARD 7; expect not touchable PLUMBER_MAIN/btnRoulette");

    EXPECT_TRUE(checkAfter(3, 0));
    Play("tap PLUMBER_MAIN/btnRoulette; expect top ROULETTE2");
    EXPECT_FALSE(model.isActivePreLevel);
    EXPECT_EQ(model.tryCount(), 0);
}

} // namespace
} // namespace mirvel
