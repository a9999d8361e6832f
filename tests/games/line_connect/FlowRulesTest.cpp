/*
 * Plays touches on the bridge stage and checks how paths are routed, cut, taken back, hinted and
 * reset, and then checks the neighbours on a hexagon board. A touch is a StartLink, an OnLink for
 * each cell the finger reports and an EndLink. Press leaves the finger down so that a test can
 * look at the state before EndLink settles it. The callbacks count failed tries and cuts.
 */
#include <gmock/gmock.h>

#include "games/line_connect/model/flow/FlowRules.h"
#include "tests/games/line_connect/FlowTestStage.h"

namespace mirvel::line_connect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlowRulesTest : public testing::Test {
protected:
    FlowRulesTest() {
        rules.onFailedTry = Detached{[this] { ++tries; }};
        rules.onCutOtherLine = Detached{[this] { ++cuts; }};
    }

    void Press(const FlowPath& cells) {
        // The first cell is also sent to OnLink below, as the finger reports the cell it starts
        // on.
        ASSERT_TRUE(rules.StartLink(cells.front()));
        for (const int cell : cells)
            rules.OnLink(cell);
    }

    void Drag(const FlowPath& cells) {
        Press(cells);
        rules.EndLink();
    }

    FlowRules rules{BridgeStage()};
    int tries = 0;
    int cuts = 0;
};

TEST_F(FlowRulesTest, AFastDragIsRoutedRoundHolesAndDotsAndSnapsOntoTheFarDot) {
    // From the bridge B must go straight on to 17, as turning to 13 is not allowed. Cell 19 lies
    // beside the dot at 24, so lifting the finger there finishes the path.
    Press({2, 19});
    EXPECT_THAT(rules.path(B), ElementsAre(2, 7, 12, 17, 18, 19));
    rules.EndLink();
    EXPECT_TRUE(rules.IsLinkComplete(B));
}

TEST_F(FlowRulesTest, ACellOutOfReachDrawsThePathToItsNearestNeighbour) {
    // Cell 20 is a dot of D, and so is its neighbour 15. The path therefore ends at 21, the other
    // neighbour, and asking again changes nothing.
    Press({10, 20});
    EXPECT_THAT(rules.path(A), ElementsAre(10, 11, 16, 21));
    EXPECT_FALSE(rules.OnLink(20));
    EXPECT_FALSE(rules.OnLink(22));
}

TEST_F(FlowRulesTest, APathStopsAtItsFarDot) {
    Press({24, 2});
    EXPECT_FALSE(rules.OnLink(1));
    EXPECT_EQ(rules.path(B).back(), 2);
}

TEST_F(FlowRulesTest, ACutColourComesBackWhenTheFingerBacksOff) {
    Drag({0, 1, 6, 5});
    Press({2, 7, 6});
    // Cell 6 has index 2 in the path of C, so index 1 is the last one that would remain.
    EXPECT_EQ(rules.IsLineCut(C), 1);
    rules.OnLink(7);
    EXPECT_EQ(rules.IsLineCut(C), FlowRules::NOT_CUT);

    rules.OnLink(6);
    rules.OnLink(11);
    rules.EndLink();
    EXPECT_THAT(rules.path(C), ElementsAre(0, 1));
    // B entered cell 6 twice, and each entry counted as a cut although the first was undone.
    EXPECT_EQ(cuts, 2);

    // Taking cell 1 leaves C with its dot alone, which does not count as a path.
    Drag({2, 1});
    EXPECT_THAT(rules.path(C), IsEmpty());
}

TEST_F(FlowRulesTest, TakingBackAPathIsOneTryPerTouch) {
    EXPECT_FALSE(rules.StartLink(7));
    // The finger backs off from 18 to 12, two steps that count as one try, and ends on 17. The
    // next touch can therefore pick the path up there without a new try.
    Drag({2, 7, 12, 17, 18, 17, 12, 17});
    EXPECT_EQ(tries, 1);
    Drag({17, 18});
    EXPECT_EQ(tries, 1);
    // Pressing the dot at the other end discards the path that came from 2.
    Drag({24});
    EXPECT_EQ(tries, 2);
    EXPECT_THAT(rules.path(B), IsEmpty());
}

TEST_F(FlowRulesTest, BridgesAreCrossedAtRightAnglesAndNeverTurnedOn) {
    Drag({10, 14});
    Press({2, 7, 12});
    EXPECT_EQ(rules.IsLineCut(A), FlowRules::NOT_CUT);
    // B may not turn on the bridge, so it goes round through 17 and 18 to reach 13, which cuts A
    // behind the bridge.
    rules.OnLink(13);
    EXPECT_THAT(rules.path(B), ElementsAre(2, 7, 12, 17, 18, 13));
    rules.EndLink();

    EXPECT_THAT(rules.path(A), ElementsAre(10, 11, 12));
    ASSERT_TRUE(rules.StartLink(BRIDGE));
    // Both colours are on the bridge, but A now ends there and is the one to be continued.
    EXPECT_EQ(rules.selectColorIndex(), A);
}

TEST_F(FlowRulesTest, JoiningEveryColourIsNoWinUntilTheBoardIsFull) {
    for (const FlowPath& cells : {FlowPath{10, 14}, {2, 24}, {0, 1, 6, 5}, {15, 20}})
        Drag(cells);
    EXPECT_FALSE(rules.CheckComplete());
    // Each colour is joined, so there is none left to hint, but cells 16 and 21 are still empty.
    EXPECT_EQ(rules.TipHandle(), NO_COLOR);

    Drag({15, 16, 21});
    EXPECT_TRUE(rules.CheckComplete());
}

TEST_F(FlowRulesTest, AHintedColourSurvivesResetTouchesAndOtherPaths) {
    Drag({0, 1, 6, 11});
    // The answer of A runs through 11 and takes that cell from C.
    EXPECT_EQ(rules.TipHandle(), A);
    EXPECT_THAT(rules.path(C), ElementsAre(0, 1, 6));

    for (const int cell : {10, 11, BRIDGE})
        EXPECT_FALSE(rules.StartLink(cell)) << cell;
    Drag({2, 7, 12, 17, 18, 13});
    // Cell 13 belongs to the hinted path and cannot be cut, so B stops before it.
    EXPECT_EQ(rules.path(B).back(), 18);
    EXPECT_FALSE(rules.StartLink(BRIDGE));

    rules.ResetHandle();
    EXPECT_TRUE(rules.IsLinkComplete(A));
    EXPECT_THAT(rules.path(B), IsEmpty());
}

TEST(FlowBoardTest, EvenHexagonColumnsSitLower) {
    const FlowBoard board({.levelType = FlowLevelType::Hexes, .width = 5, .height = 5});
    const auto describe = [&](int column, int line) {
        std::string text;
        const int cell = board.GetGridIndex(column, line);
        for (const int other : board.GetAroundGridList(cell)) {
            const IVec2 place = board.GetColumnAndLine(other);
            text += fmt::format("{},{}@{} ", place.x, place.y, board.GetRotation(cell, other));
        }
        return text;
    };
    EXPECT_EQ(describe(2, 3), "1,3@300 3,3@60 1,4@240 3,4@120 2,4@180 2,2@0 ");
    EXPECT_EQ(describe(1, 3), "0,3@240 2,3@120 0,2@300 2,2@60 1,4@180 1,2@0 ");
}

} // namespace
} // namespace mirvel::line_connect
