#include "progression/model/CharModel.h"

#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "tests/support/LogCapture.h"

namespace mirvel {
namespace {

using testing::ElementsAre;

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
    EXPECT_THAT(log.errors, ElementsAre("error add num:-1"));
}

TEST(CharModel, AnnouncesEveryBalanceAndNeverGoesIntoDebt) {
    std::vector<int> balances;
    CharModel& player = CharModel::inst();
    player.AddListener(CharEvent::GOLDEN_UPDATE,
                       Detached{[&](const Payload& gold) { balances.push_back(std::any_cast<int>(gold)); }});
    player.AddGold(0);
    player.AddGold(70);
    player.UseGold(50);
    player.UseGold(50);
    EXPECT_THAT(balances, ElementsAre(0, 70, 20, 0));
}

TEST(CharModel, TurnsAnOldSavesHintsIntoCoinsAndIgnoresAnUnknownTheme) {
    Prefs::SetInt("gold", 7);
    Prefs::SetInt("tipsCnt", 3);
    Prefs::SetInt("GameTheme", 99);
    EXPECT_EQ(CharModel::inst().gold(), 157);
    EXPECT_FALSE(Prefs::HasKey("tipsCnt"));
    EXPECT_EQ(CharModel::inst().gameTheme(), GameTheme::NORMAL);
    EXPECT_THAT(Prefs::GetString("uuid"), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(CharModel, GainsOneLevelAtATimeAndNoneAtTheTop) {
    CharModel& player = CharModel::inst();
    player.SetLevel(8); // Needs 100.
    player.AddExp(250);
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(9, 150));

    player.SetLevel(player.maxLevel);
    player.AddExp(5000);
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(60, 5150));
}

TEST(CharModel, KeepsExperienceWhenTheTableLacksTheLevel) {
    LogCapture log;
    CharModel& player = CharModel::inst();
    player.dicLevelData.erase("3");
    player.SetLevel(3);
    player.AddExp(500);
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(3, 500));
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace mirvel
