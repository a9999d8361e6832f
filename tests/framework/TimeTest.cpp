/*
 * Feeds TimeManager frames of chosen length and counts how often its timers fire in each, then
 * checks the conversions between seconds, dates and text. No real time passes, since a timer
 * advances just by the seconds handed to Update. The cases settle how late time is carried over,
 * how timers are removed and what a failing callback does to the others.
 */
#include <gmock/gmock.h>

#include "framework/time/TimeManager.h"
#include "framework/time/TimeTool.h"
#include "tests/support/LogCapture.h"

namespace mirvel {

namespace {

using testing::ElementsAre;

class TimerTest : public testing::Test, public Owner {
protected:
    void Fire() { ++fired; }

    // A digit for each frame: how often the timers fired in it.
    std::string Run(std::initializer_list<float> frames) {
        std::string counts;
        for (const float seconds : frames) {
            TimeManager::Update(seconds);
            // Reading and resetting in one go makes each digit count its own frame alone.
            counts += std::to_string(std::exchange(fired, 0));
        }
        return counts;
    }

    int fired = 0;
    const Action fire{this, &TimerTest::Fire};
};

TEST_F(TimerTest, FiresAtMostOnceAFrameAndCarriesItsOvershoot) {
    const struct {
        float interval;
        int repeats;
        std::initializer_list<float> frames;
        const char* counts;
    } cases[] = {
        {1, 1, {0.4f, 0.4f, 0.4f, 2}, "0010"}, {0.1f, 0, {1, 0.01f, 0.01f}, "110"},
        {1, 0, {0.75f, 0.75f, 0.5f}, "011"},   {0, 0, {0.01f, 0, 0.01f}, "101"},
        {0.5f, 2, {0.5f, 0.5f, 0.5f}, "110"},
    };
    for (const auto& test : cases) {
        const uint32_t id = TimeManager::Add(test.interval, fire, test.repeats);
        EXPECT_EQ(Run(test.frames), test.counts) << "timer " << id;
        TimeManager::Remove(id);
    }
    // A bool says whether to repeat. Read as a repeat count, false would be 0 and the timer would
    // go on, giving "11".
    TimeManager::Add(1, fire, false);
    EXPECT_EQ(Run({1, 1}), "10");
}

TEST_F(TimerTest, ATimerRemovedWhileDueStillFiresThatOnceUnlessItsOwnerIsGone) {
    auto owner = std::make_unique<Owner>();
    // Added first so that it runs first, while the two timers below are due in the same frame. The
    // one owned by the fixture still fires; the one whose owner was just destroyed does not.
    TimeManager::Add(1, Detached{[&] {
                         TimeManager::Remove(this);
                         owner.reset();
                     }});
    TimeManager::Add(1, fire, true);
    TimeManager::Add(1, {owner.get(), [this] { Fire(); }}, true);
    EXPECT_EQ(Run({1, 1}), "10");
}

TEST_F(TimerTest, RemovingByCallbackTakesTheNewestAndCountsAllMatches) {
    for (const float seconds : {1.0f, 2.0f, 3.0f})
        TimeManager::Add(seconds, fire);
    // Reports all three matches but removes just the 3 second timer, as the quiet third frame
    // shows.
    EXPECT_EQ(TimeManager::Remove(fire, false), 3);
    // A null owner must match nothing. The cast is needed to pick this overload.
    TimeManager::Remove(static_cast<const Owner*>(nullptr));
    EXPECT_EQ(Run({1, 1, 1}), "110");
}

TEST_F(TimerTest, AThrowingCallbackLosesAllItsTimersAndAnEmptyOneIsRefused) {
    const LogCapture log;
    const Action broken = [] { throw std::runtime_error("broken"); };
    TimeManager::Add(1, broken, true);
    // Shares its callback with the timer above and goes with it when that one throws, so "broken"
    // is logged once and not again in the second frame.
    TimeManager::Add(2, broken, true);
    TimeManager::Add(1, fire, true);
    EXPECT_EQ(TimeManager::Add(1, nullptr), 0u);
    EXPECT_EQ(Run({1, 1}), "11");
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("without callback"), "broken"));
}

TEST(TimeToolTest, WritesCountdownsAndLocalDates) {
    EXPECT_EQ(TimeTool::FormatSecondToMMSS(3725, "{0}:{1}"), "62:05");
    // One second short of two days: hours are not carried over into days.
    EXPECT_EQ(TimeTool::FormatSecondToHMS(172799, "{0}:{1}:{2}"), "47:59:59");
    EXPECT_EQ(TimeTool::FormatSecondToDHM(93780, "{0}d {1}h {2}m"), "01d 02h 03m");

    const DateTime local{2024, 3, 1, 0, 30, 5};
    Clock::Fix(local, 8 * 3600);
    // Local time is 8 hours ahead, so this is 16:30:05 on 29 February in UTC.
    EXPECT_EQ(TimeTool::GetUtcSecond(), 1709224205u);
    EXPECT_EQ(TimeTool::GetUtcSecond(local), 1709224205u);
    EXPECT_EQ(TimeTool::UtcsecondToMDYHMS(1709224205, "MM/d/yyyy HH:mm:ss, h"), "03/1/2024 00:30:05, 12");
    // Local midnight was 1805 seconds ago, so 1806 back is 23:59:59 of the day before. In UTC both
    // moments share a day, which shows that local days are compared.
    EXPECT_FALSE(TimeTool::IsSameDay(local, TimeTool::GetDatetimeFromUtcsecond(1709224205 - 1806)));
}

} // namespace

} // namespace mirvel
