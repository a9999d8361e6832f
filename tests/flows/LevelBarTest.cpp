/*
 * Runs the finish screen's level bar step by step and reads its level, value and coin text on the
 * way. The models already hold the new level and experience, and the test passes the old ones to
 * the effect.
 */
#include "progression/model/CharModel.h"
#include "tests/flows/AppTest.h"
#include "ui/common/finish/UIFinishLevelFrame.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

using UI::Common::UIFinishLevelFrame;

// The finish screen's bar for a player who has just gone from level 3 at 40 of 50 to level 4 at 10.
class LevelBar : public AppTest {
protected:
    void SetUp() override {
        player.Launch();
        CharModel::inst().SetLevel(4);
        CharModel::inst().SetExp(10);
        bar = UIRoot::inst().AddChild(UIFinishLevelFrame::CreateInstance());
    }

    UIFinishLevelFrame* bar = nullptr;
};

TEST_F(LevelBar, ALevelUpFillsTheOldLevelAndThenStartsTheNewOne) {
    bar->ShowAddExpEffect(3, 40);
    // The bar gains 10 + 10 = 20 points at about 40 a second: 40 + 8 = 48 after 0.2 s, then 52
    // after 0.3 s, which is 2 in the new level.
    player.Wait(0.2f);
    EXPECT_EQ(bar->txtLevel->text(), "3");
    EXPECT_NEAR(bar->pgbLevel->value(), 48, 1);
    EXPECT_FALSE(bar->txtRewardCoin->IsShownOnStage());

    player.Wait(0.1f);
    EXPECT_EQ(bar->txtLevel->text(), "4");
    EXPECT_NEAR(bar->pgbLevel->value(), 2, 1);
    EXPECT_TRUE(bar->txtRewardCoin->IsShownOnStage());
    EXPECT_EQ(bar->txtRewardCoin->text(), "+40");

    player.Wait(0.25f);
    EXPECT_EQ(bar->pgbLevel->value(), 10);
}

TEST_F(LevelBar, CoinsThatAreNotPaidAreNotAnnounced) {
    bar->ShowAddExpEffect(3, 40, UIFinishLevelFrame::LevelUpCoins::NotPaid);
    player.Wait(1);
    EXPECT_EQ(bar->txtLevel->text(), "4");
    EXPECT_FALSE(bar->txtRewardCoin->IsShownOnStage());
}

} // namespace
} // namespace mirvel
