/*
 * Checks what depends on the date and on elapsed time: the daily record, the seven-step reward and
 * the pausable counters. The tests set the time themselves, the date with Clock::Fix and running
 * time with Time::Advance. For the daily record the date has to be fixed before Init, which
 * compares it with the stored record and then keeps or clears the counters.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/loop/Time.h"
#include "engine/system/Clock.h"
#include "engine/system/Prefs.h"
#include "progression/model/ActiveTimeCounter.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/SevenRewardTool.h"
#include "tests/support/LogCapture.h"

namespace mirvel {
namespace {

// The name consecutiveDay is used twice: inside dailyData it is the current run, as a key of its
// own it is the best run. After the gap from the 27th to the 30th the run is 0 while the best
// stays 2. A second start on the 26th changes nothing.
TEST(DailyData, CountsRunsOfLoginDays) {
    const struct {
        DateTime start;
        int run;
        int total;
        int best;
    } starts[] = {{{2026, 12, 26}, 1, 1, 1}, {{2026, 12, 26, 23}, 1, 1, 1}, {{2026, 12, 27}, 2, 2, 2},
                  {{2026, 12, 30}, 0, 3, 2}, {{2026, 12, 31}, 1, 4, 2},     {{2027, 1, 1}, 1, 5, 2},
                  {{2028, 1, 1}, 1, 5, 2}};
    for (const auto& [start, run, total, best] : starts) {
        Clock::Fix(start);
        DailyDataModel model;
        model.Init();
        SCOPED_TRACE(Prefs::GetString("dailyData"));
        EXPECT_EQ((*Json::Parse(Prefs::GetString("dailyData")))["consecutiveDay"].Int(), run);
        EXPECT_EQ(model.TotalLoginDay(), total);
        EXPECT_EQ(Prefs::GetInt("consecutiveDay"), best);
    }
}

TEST(DailyData, KeepsItsCountersThroughTheDayAndClearsThemAtTheNextStart) {
    Clock::Fix({2026, 3, 1});
    DailyDataModel morning;
    morning.Init();
    morning.WatchOneVideoInGame();
    morning.SetRouletteCoinNotWatchAd(2);

    // A second model sees 1 video + 2 coins = 3 although nothing was saved explicitly, so the
    // setters must store at once.
    DailyDataModel evening;
    evening.Init();
    EXPECT_EQ(evening.WatchVideoCntInGame() + evening.rouletteCoinNotWatchAd(), 3);

    Clock::Fix({2026, 3, 2});
    evening.Init();
    EXPECT_EQ(evening.WatchVideoCntInGame() + evening.rouletteCoinNotWatchAd(), 0);
}

TEST(DailyData, StartsAnUnreadableRecordAfresh) {
    // The records fail in different ways: "[]" is valid JSON but no object, the next is cut off,
    // and the last holds text where a number belongs. The capture is made anew for each, so that
    // one error is counted per record.
    for (const char* record : {"", "[]", "{\"dayOfYear\":", R"({"dayOfYear":5,"totalDay":"many"})"}) {
        LogCapture log;
        Prefs::SetString("dailyData", record);
        DailyDataModel model;
        model.Init();
        EXPECT_EQ(model.TotalLoginDay(), 1) << record;
        EXPECT_EQ(model.dailyVideoCount(), 5);
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

// The step depends on the number of claims and not on the days between them: the 7th is the fourth
// claim and pays 40. The eighth claim starts again at 25.
TEST(SevenReward, ClimbsForSevenClaimsWhateverTheGaps) {
    SevenRewardTool& reward = SevenRewardTool::inst();
    std::vector<int> coins;
    for (int day : {1, 2, 3, 7, 8, 20, 21, 22}) {
        Clock::Fix({2026, 5, day});
        ASSERT_TRUE(reward.IsGetReward());
        coins.push_back(reward.Claim());
        EXPECT_FALSE(reward.IsGetReward());
    }
    EXPECT_THAT(coins, testing::ElementsAre(25, 30, 35, 40, 45, 50, 100, 25));
}

// The 10 seconds before TimeStart do not count. The second pause, 3 seconds into the first, leaves
// the 5 as they are, and continuing a running counter does not lose its 6: 5 + 6 = 11.
TEST(ActiveTimeCounter, LeavesPausesOut) {
    ActiveTimeCounter& counters = ActiveTimeCounter::inst();
    const uint32_t id = counters.CreateTimeCounter();
    Time::Advance(10);
    counters.TimeStart(id);
    Time::Advance(5);
    counters.TimePause(id);
    Time::Advance(3);
    counters.TimePause(id);
    EXPECT_FLOAT_EQ(counters.GetTime(id), 5);
    Time::Advance(2);
    counters.TimeContinue(id);
    Time::Advance(6);
    counters.TimeContinue(id);
    EXPECT_FLOAT_EQ(counters.GetTime(id), 11);
    counters.RemoveTimeCounter(id);
    EXPECT_EQ(counters.GetTime(id), 0);
}

} // namespace
} // namespace mirvel
