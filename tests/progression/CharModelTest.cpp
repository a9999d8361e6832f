/*
 * Checks that the player's coins, level, experience and used hints stay within their bounds, and
 * that Prefs agree with the model. A test that needs a particular save writes Prefs before its
 * first CharModel::inst(), because the model reads them while it is constructed. Where that
 * loading is expected to warn, a LogCapture has to stand ahead of the call as well.
 */
#include "progression/model/CharModel.h"

#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "tests/support/LogCapture.h"

namespace mirvel {
namespace {

using testing::ElementsAre;

// The rows bracket both limits. A grant of 999,999 is taken and one of 1,000,000 refused; a
// balance of exactly 100,000,000 still takes a grant, while one coin more refuses even 1. A
// refused grant leaves the balance as it was.
TEST(CharModel, GrantsWithinItsLimitsOnly) {
    const struct {
        int balance;
        int grant;
        int expected;
    } cases[] = {{10, 5, 15},
                 {10, 1'000'000, 10},
                 {100'000'000, 999'999, 100'999'999},
                 {100'000'001, 1, 100'000'001},
                 {10, -1, 10}};
    LogCapture log;
    CharModel& player = CharModel::inst();
    for (const auto& [balance, grant, expected] : cases) {
        player.InitGoldFromRemote(balance);
        player.AddGold(grant);
        EXPECT_EQ(player.gold(), expected) << balance << " + " << grant;
        EXPECT_EQ(Prefs::GetInt("gold"), expected);
    }
    // Of the three refused grants only the negative one is an error; those over a limit log none.
    EXPECT_THAT(log.errors, ElementsAre("error add num:-1"));
}

TEST(CharModel, AnnouncesEveryBalanceAndNeverGoesIntoDebt) {
    std::vector<int> balances;
    CharModel& player = CharModel::inst();
    player.AddListener(CharEvent::GOLDEN_UPDATE,
                       Detached{[&](const Payload& gold) { balances.push_back(std::any_cast<int>(gold)); }});
    // Adding nothing is still announced, hence the leading 0 in the expected list.
    player.AddGold(0);
    player.AddGold(70);
    player.UseGold(50);
    // Only 20 coins are left here, so the balance stops at 0 instead of reaching -30.
    player.UseGold(50);
    EXPECT_THAT(balances, ElementsAre(0, 70, 20, 0));
}

TEST(CharModel, TurnsAnOldSavesHintsIntoCoinsAndIgnoresAnUnknownTheme) {
    Prefs::SetInt("gold", 7);
    Prefs::SetInt("tipsCnt", 3);
    Prefs::SetInt("GameTheme", 99);
    // An old hint is worth 50 coins: 7 + 3 * 50 = 157. The key is removed with the conversion, so
    // the same hints cannot be paid out again at the next start.
    EXPECT_EQ(CharModel::inst().gold(), 157);
    EXPECT_FALSE(Prefs::HasKey("tipsCnt"));
    EXPECT_EQ(CharModel::inst().gameTheme(), GameTheme::NORMAL);
    EXPECT_THAT(Prefs::GetString("uuid"), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

// The first two values are written to Prefs, the kept ones are what the model must make of them.
struct StoredRecord {
    int gold;
    int freeTipsUsed;
    int keptGold;
    int keptFreeTipsUsed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredRecord. Without it a failure would show the record as raw bytes.
void PrintTo(const StoredRecord& record, std::ostream* out) {
    *out << record.gold << " coins, " << record.freeTipsUsed << " free hints used";
}

class DamagedRecord : public testing::TestWithParam<StoredRecord> {};

// Coins are spent down to 0 at most, and a free hint is used only while one is left.
TEST_P(DamagedRecord, IsBoundedAtStartAndLoggedOnceForEachValue) {
    const auto [gold, used, keptGold, keptUsed] = GetParam();
    Prefs::SetInt("gold", gold);
    Prefs::SetInt("freeTipsUsedCnt", used);
    LogCapture log;
    const CharModel& player = CharModel::inst();
    EXPECT_EQ(player.gold(), keptGold);
    EXPECT_EQ(Prefs::GetInt("gold"), keptGold);
    EXPECT_EQ(player.FreeTipCnt(), keptUsed);
    // One warning for each value that had to change: two for {-1, -5}, one for {500, 1000}, where
    // only the 1000 is cut to 3.
    EXPECT_EQ(log.warnings.size(), (gold != keptGold) + (used != keptUsed));
    log.warnings.clear();
    // The first model has written the bounded values back, so a second one finds nothing to
    // correct.
    const CharModel again;
    EXPECT_EQ(again.gold(), keptGold);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// The smallest int is written as a difference because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(, DamagedRecord,
                         testing::Values(StoredRecord{-2147483647 - 1, 1, 0, 1}, StoredRecord{-1, -5, 0, 0},
                                         StoredRecord{500, 1000, 500, 3}, StoredRecord{2147483647, 3, 2147483647, 3},
                                         StoredRecord{0, 0, 0, 0}));

TEST(CharModel, GainsOneLevelAtATimeAndNoneAtTheTop) {
    CharModel& player = CharModel::inst();
    player.SetLevel(8); // Needs 100.
    // The level costs 100 of the 250, and the remaining 150 are carried into level 9.
    player.AddExp(250);
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(9, 150));

    player.SetLevel(player.maxLevel);
    // SetLevel has kept the 150, so experience piles up to 150 + 5000 with no level to gain.
    player.AddExp(5000);
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(60, 5150));
}

TEST(CharModel, KeepsExperienceWhenTheTableLacksTheLevel) {
    LogCapture log;
    CharModel& player = CharModel::inst();
    // Rows are keyed by the level as text. With no row to tell what level 3 needs, the experience
    // is kept and no level is gained.
    player.dicLevelData.erase("3");
    player.SetLevel(3);
    player.AddExp(500);
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(3, 500));
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace mirvel
