/*
 * Covers what the player earns and buys outside the games: mission rewards, the reward dialog, the
 * rank list, purchases and reminders. Most tests play scripts and look at windows, gold and
 * events, while some call the managers directly to reach a moment that taps can't hit. Several put
 * their own listener or analytics back end in place to record calls as text, which is then
 * compared with the expected record. The reminder test makes its own player, since it needs to see
 * what happens when the player is destroyed.
 */
#include "engine/system/Resources.h"
#include "framework/messaging/Message.h"
#include "framework/windows/WindowManager.h"
#include "lobby/model/LobbyModel.h"
#include "platform/analytics/CoinReasons.h"
#include "progression/model/CharModel.h"
#include "progression/model/NotificationCenter.h"
#include "progression/model/mission/MissionManager.h"
#include "progression/model/store/IAPCenter.h"
#include "tests/flows/AppTest.h"
#include "ui/toolkit/controls/Button.h"

namespace mirvel {
namespace {

using testing::ElementsAre;

using ProgressionFlow = AppTest;

TEST_F(ProgressionFlow, ClaimAllPaysEveryStageThatIsDue) {
    // Added before the game is joined, so that the missions come from the fixtures.
    Resources::AddOverlay("tests/progression/fixtures/missions");
    Play(R"(
        join PLUMBER HARD 25
        tap PLUMBER_MAIN/comAdTips; tap PLUMBER_MAIN/comAdTips
        open MISSION
        tap MISSION/btnAllReward
        tap COIN_ACHIEVE/btnReceive
        expect gold 130
        expect index MISSION/lstMission/0 ctrlComplete 1
        expect not shown MISSION/lstMission/0/btnReward
    )");
}

TEST_F(ProgressionFlow, ARowThatIsNotYetRedrawnOpensNoEmptyReward) {
    Resources::AddOverlay("tests/progression/fixtures/missions");
    Play("join PLUMBER HARD 25; tap PLUMBER_MAIN/comAdTips; open MISSION");
    // The reward is taken behind the window's back, so the row still offers its button. The click
    // is then fired at once, before a frame can redraw the row, and must not open a second reward.
    ASSERT_TRUE(MissionManager::inst().TryGetMissionReward("hints"));
    player.Get<Button>("MISSION/lstMission/0/btnReward").FireClick();
    Play("expect top MISSION");
}

TEST_F(ProgressionFlow, TheRewardDialogCallsBackBeforeItPays) {
    player.Launch();
    // Starts at -1, so that a callback that never ran can't be taken for one that saw 0 gold.
    int goldAtCallback = -1;
    WindowManager::Open(WindowId::COIN_ACHIEVE, 30, ObtainType::NONE,
                        Detached{[&] { goldAtCallback = CharModel::inst().gold(); }});
    // The 30 coins are paid, but with ObtainType::NONE no obtain_gold event is sent.
    Play("tap COIN_ACHIEVE/btnReceive; expect gold 30; expect event obtain_gold 0");
    EXPECT_EQ(goldAtCallback, 0);
}

// The celebration opens the rank list when it closes itself, not when everything is closed at once.
TEST_F(ProgressionFlow, ClosingEveryWindowOpensNoRankList) {
    Play("pass PLUMBER NORMAL 39; join PLUMBER NORMAL 40; win; await top LB_GAME_MODE_ALL_PASS");
    WindowManager::CloseAllWindow();
    // The wait leaves time for a window that would open late.
    Play("wait 1; expect not open BRAIN_RANK; expect not open LB_GAME_MODE_ALL_PASS");
}

TEST_F(ProgressionFlow, TheNewGameReminderLeadsToTheLeastPlayedGame) {
    player.Launch();
    // With 4 stages passed against 5 in each other game, PLUMBER is the least played, and its next
    // stage is 5.
    for (GameName game : LobbyModel::inst().lstGames())
        player.Pass(game, GameMode::EASY, game == GameName::PLUMBER ? 4 : 5);
    Play("reminder 1; expect stage PLUMBER:1_5");
}

TEST_F(ProgressionFlow, TheSpecialOfferIsRaisedOnceInADay) {
    player.Launch();
    std::string raised;
    Message::AddListener(MsgType::ON_SPEC_GOODS_TRIGGER,
                         Detached{[&] { raised += CharModel::inst().lastSpecGoodsTriggerType(); }});
    // The second offer comes exactly 24 hours after the first and is still held back, although the
    // date has changed. One minute later the next is raised, so a full day must have gone by, not
    // just midnight.
    for (const auto& [date, offer] :
         {std::pair{"2025-03-10 13:00", "a"}, {"2025-03-11 13:00", "b"}, {"2025-03-11 13:01", "c"}}) {
        Play(fmt::format("date {}", date));
        IAPCenter::inst().TriggerSpecGoods(offer);
    }
    EXPECT_EQ(raised, "ac");
}

// Analytics learns the price of each product and, apart from the store's own dialog, the coins it gave.
TEST_F(ProgressionFlow, EachPurchaseIsReportedWithItsPrice) {
    // Writes purchases and coin gains into one line of text, so that a single comparison covers
    // their order, their values and the lack of any further report. Other events are left out.
    struct Tape : AnalyticsBackEnd {
        void OnEvent(const std::string& name, const std::optional<ServiceValues>& values) override {
            if (name != "purchase" && name != "obtain_gold")
                return;
            text += name;
            // An event without values adds just its name.
            for (const auto& entry : values.value_or(ServiceValues{}))
                std::visit([&](const auto& value) { text += fmt::format(" {}", value); }, entry.second);
            text += "; ";
        }
        void OnLevelStart(const std::string&) override {}
        void OnLevelFinish(const std::string&) override {}
        std::string text;
    } tape;
    player.Launch();
    // Replaces the witness only after the launch, so what is reported while starting isn't on the
    // tape.
    ThirdSDK::inst().SetAnalyticsBackEnd(&tape);
    // Each text holds the product, its price and the coins gained. The last two products give no
    // coins, so they have no obtain_gold entry.
    const std::pair<const char*, std::string> products[] = {
        {"coin120", "purchase com.zorvane.app.mirvel.coin120 0.99; obtain_gold 3 120 1; "},
        {"coin360", "purchase com.zorvane.app.mirvel.coin360 2.99; obtain_gold 3 360 1; "},
        {"coin660", "purchase com.zorvane.app.mirvel.coin660 4.99; obtain_gold 3 660 1; "},
        {"coin1440", "purchase com.zorvane.app.mirvel.coin1440 9.99; obtain_gold 3 1440 1; "},
        {"coin3120", "purchase com.zorvane.app.mirvel.coin3120 19.99; obtain_gold 3 3120 1; "},
        {"newbie", "purchase com.zorvane.app.mirvel.newbie 2.99; obtain_gold 3 660 1; "},
        {"newgift660", "purchase com.zorvane.app.mirvel.newgift660 1.99; obtain_gold 3 660 1; "},
        {"removeads", "purchase com.zorvane.app.mirvel.removeads 2.99; "},
        {"removead", "purchase com.zorvane.app.mirvel.removead 1.99; "},
    };
    for (const auto& [product, reported] : products) {
        Play(fmt::format("purchase {}; wait 1", product));
        // The dialog is closed before the next purchase; it isn't there for products without
        // coins.
        if (WindowManager::IsOpened(WindowId::COIN_ACHIEVE))
            Play("tap COIN_ACHIEVE/btnReceive");
        // Takes the text and empties the tape in one step, so each product is compared with its
        // own events.
        EXPECT_EQ(std::exchange(tape.text, ""), reported);
    }
    // The tape is a local object and must not stay registered after the test.
    ThirdSDK::inst().SetAnalyticsBackEnd(&player.witness);
}

TEST(Reminders, AreScheduledOnPauseAndQuitWithOneFreeHintADay) {
    std::vector<std::string> scheduled;
    // Registered before the player is made and outside its block, so that it also hears what is
    // scheduled when the player is destroyed.
    ThirdSDK::inst().onSchedule.Add(Detached{[&](const LocalNotification& note) {
        scheduled.push_back(fmt::format("{} on {} at {}:{:02} {}: {}", note.id, note.trigger.day, note.trigger.hour,
                                        note.trigger.minute, note.title, note.text));
    }});
    {
        // Declared before the player and so destroyed after it: the folder is still there while
        // the player shuts down.
        TempFolder save;
        drive::Player player(save.path());
        drive::RunCommands(player, "language zh_CN; launch; date 2025-03-10 09:00; pause; resume");
        // From 9:00 the free hint is set five minutes ahead and the new game for the next day,
        // half an hour earlier than now. The exchange empties the list for the next step.
        EXPECT_THAT(std::exchange(scheduled, {}), ElementsAre("0 on 10 at 9:05 获得免费提示: 这个是你要的答案么？",
                                                              "1 on 11 at 8:30 新游戏: 新游戏等你挑战！"));

        // Once the free hint's reminder has been used, that day's next pause schedules only the
        // other one.
        drive::RunCommands(player, "join PLUMBER EASY 8; reminder 0; pause; resume");
        EXPECT_THAT(std::exchange(scheduled, {}), ElementsAre(testing::StartsWith("1 on 11")));

        // With notifications off a pause schedules nothing. They are switched on again before the
        // block ends, so that quitting has something to schedule.
        NotificationCenter::inst().SwitchNotification();
        drive::RunCommands(player, "pause; resume; date 2025-03-11 20:00");
        EXPECT_THAT(scheduled, testing::IsEmpty());
        NotificationCenter::inst().SwitchNotification();
    }
    // Scheduled by the end of the player alone. It is a new day, so the free hint is back, and
    // 20:00 gives 20:05 and 19:30.
    EXPECT_THAT(scheduled,
                ElementsAre(testing::StartsWith("0 on 11 at 20:05"), testing::StartsWith("1 on 12 at 19:30")));
}

} // namespace
} // namespace mirvel
