/*
 * Plays both colour games without a screen, using small levels built from paths. The fixture loads
 * a level into a model, builds the rules on top of it and then drags through cells. Most checks
 * look at whether a move was accepted, which cells a colour holds afterwards, or whether the level
 * is complete. The snake rules are tested with keys, locks, limits, arrows, guides and hints, and
 * the line rules mainly for their different hints and for ignoring the special cells.
 */
#include <gmock/gmock.h>

#include "games/colorfill/model/rules/ColorFillTool.h"
#include "games/colorfill/model/rules/FillOneLineTool.h"
#include "tests/games/colorfill/TestLevels.h"

namespace mirvel::colorfill {
namespace {

using enum ColorType;
using testing::ElementsAre;

template <class Model, class Tool>
class RulesTest : public testing::Test {
protected:
    // The model gets its level before the rules are built on it. Calling this again in a test
    // replaces the rules too, so nothing they remembered carries over.
    void Start(const LevelData& level) {
        model.SetLevelData(level);
        rules.emplace(model);
    }

    // Picks up the first cell and moves through the others. False when a move is refused.
    bool Drag(std::initializer_list<int> cells) {
        // Picking up a cell in the middle of a drawn path cuts off what lies behind it. With one
        // cell in the list nothing else happens and the result is true. Otherwise the first
        // refused move ends the drag, and the cells before it stay drawn.
        rules->ClearColorPoint(model.lstGridPoint[*cells.begin()]);
        return std::all_of(cells.begin() + 1, cells.end(),
                           [this](int cell) { return rules->CreateNewColorPoint(model.lstGridPoint[cell]); });
    }

    std::vector<int> Drawn(ColorType colour) const { return DrawnCells(model, colour); }

    Model model;
    std::optional<Tool> rules;
};

using SnakeRules = RulesTest<ColorFillModel, ColorFillTool>;
using LineRules = RulesTest<FillOneLineModel, FillOneLineTool>;

TEST_F(SnakeRules, AnyFillingWithTheRightLengthsWins) {
    // RED has four cells and BLUE three, while 6 and 7 are holes. The winning RED path 0, 3, 4, 1
    // differs from the stored 0, 1, 4, 3, but its length is the same.
    Start(LevelOfPaths(3, 3, {{RED, {0, 1, 4, 3}}, {BLUE, {2, 5, 8}}}));
    EXPECT_FALSE(Drag({0, 3, 6})) << "a hole";
    EXPECT_FALSE(Drag({0, 1, 2})) << "another snake";
    EXPECT_FALSE(Drag({0, 3, 4, 5, 8})) << "too long";
    EXPECT_TRUE(Drag({0, 3, 4, 1}));
    EXPECT_FALSE(model.IsCompleteLevel());
    EXPECT_TRUE(Drag({2, 5, 8}));
    EXPECT_TRUE(model.IsCompleteLevel());
}

TEST_F(SnakeRules, ACellTwoStepsAwayIsApproachedAlongTheFingersLongerAxis) {
    // From cell 0, the way to 2 leads through 1 and the way to 8 through 4, whatever the finger
    // says. Only the diagonal cell 5 leaves a choice: {8, 9} is longer downwards and paints 4, and
    // the tie {9, 9} goes sideways to 1.
    const std::tuple<int, Vec2, int> cases[]{{2, {1, 9}, 1}, {5, {9, 9}, 1}, {5, {8, 9}, 4}, {8, {9, 1}, 4}};
    for (const auto& [target, fingerOffset, painted] : cases) {
        Start(TwelveCellLine());
        Drag({0});
        rules->CreateNewColorPoint(model.lstGridPoint[target], fingerOffset);
        EXPECT_THAT(Drawn(BLACK), ElementsAre(0, painted)) << target;
    }
    EXPECT_FALSE(Drag({0, 3})) << "three steps away";

    Start(LevelOfPaths(2, 2, {{RED, {0, 2, 3}}}));
    Drag({0});
    // The finger points sideways to cell 1, which is a hole, so the step goes down to 2 instead.
    rules->CreateNewColorPoint(model.lstGridPoint[3], {9, 1});
    EXPECT_THAT(Drawn(RED), ElementsAre(0, 2)) << "around a hole";
}

TEST_F(SnakeRules, CuttingBackOverAKeyEmptiesAPaintedLockAndItsTail) {
    Start(TwoKeysAndALock());
    // RED covers the key on 6, but the lock on 2 stays shut until GREEN also covers the key on 9.
    Drag({4, 5, 6});
    EXPECT_FALSE(Drag({0, 1, 2}));
    Drag({8, 9});
    EXPECT_TRUE(Drag({1, 2, 3}));

    // RED now ends at 5 and uncovers the key on 6. The lock shuts again, and BLUE loses cell 2
    // together with cell 3 behind it.
    Drag({5});
    EXPECT_THAT(Drawn(BLUE), ElementsAre(0, 1));
    EXPECT_FALSE(model.IsOpenLock());
}

TEST_F(SnakeRules, LocksWithoutKeysAreOpenAndALockOnAStartCellNeverEmptiesIt) {
    LevelData level = TwoKeysAndALock();
    level.lstKeys.reset();
    Start(level);
    EXPECT_TRUE(Drag({0, 1, 2}));

    level.lstKeys = {{5}};
    // The lock now lies on BLUE's start cell. Uncovering the key on 5 shuts it, but a start cell
    // has to stay drawn, and so does cell 1 behind it.
    level.lstLocks = {{0}};
    Start(level);
    Drag({4, 5});
    Drag({0, 1});
    Drag({4});
    EXPECT_THAT(Drawn(BLUE), ElementsAre(0, 1));
}

TEST_F(SnakeRules, ALimitAdmitsASnakeOnlyWithThatManyStepsLeft) {
    LevelData level = LevelOfPaths(3, 3, {{RED, {0, 3, 4, 1, 2, 5, 8}}});
    level.lstLimitNumList = {{1}};
    Start(level);
    // The limit follows from the stored path: cell 1 is the fourth of seven cells, so three steps
    // remain. Entering it as the second cell would leave five and as the sixth only one, and both
    // are refused.
    EXPECT_EQ(rules->GetGridLimitNum(1), 3);
    EXPECT_FALSE(Drag({0, 1}));
    EXPECT_FALSE(Drag({0, 3, 4, 5, 2, 1}));
    EXPECT_TRUE(Drag({0, 3, 4, 1}));
}

TEST_F(SnakeRules, EveryArrowLetsInAndOutAsItsNameSays) {
    const std::pair<std::string, int> sides[]{{"UP", 1}, {"LEFT", 3}, {"RIGHT", 5}, {"DOWN", 7}};
    LevelData level = LevelOfPaths(3, 3, {{RED, {0, 1, 2, 5, 4, 3, 6, 7, 8}}});
    for (const ArrowType arrow : EnumValues<ArrowType>()) {
        level.lstArrowList = {{{4, arrow}}};
        Start(level);
        const std::string_view name = EnumName(arrow);
        // A name with one part restricts only the way out. With two parts the first is the side to
        // come in by and the second the side to leave by, so UP_RIGHT is entered from cell 1 and
        // left towards cell 5.
        const bool isPlain = name.find('_') == name.npos;
        for (const auto& [side, cell] : sides) {
            const PointStruct& middle = model.lstGridPoint[4];
            const PointStruct& neighbour = model.lstGridPoint[cell];
            EXPECT_EQ(rules->IsArrowRight(neighbour, middle), isPlain || name.starts_with(side)) << name << side;
            EXPECT_EQ(rules->IsArrowRight(middle, neighbour), name.ends_with(side)) << name << side;
        }
    }
}

TEST_F(SnakeRules, OfTwoAdjacentArrowsOnlyTheExitCountsAndAnUnknownOneNeverBlocks) {
    LevelData level = TwelveCellLine();
    // Cell 2 asks to be entered from below, yet coming from 1 is allowed because 1 has an arrow of
    // its own and points right. Leaving 1 downwards to 5 is refused.
    level.lstArrowList = {{{1, ArrowType::RIGHT}, {2, ArrowType::DOWN_RIGHT}, {3, static_cast<ArrowType>(12)}}};
    Start(level);
    EXPECT_FALSE(Drag({0, 1, 5}));
    EXPECT_TRUE(Drag({0, 1, 2, 3, 7}));
}

TEST_F(SnakeRules, TheGuideOffersOneColourAtATimeOnItsOwnCells) {
    LevelData level = TwoKeysAndALock();
    level.lstGuide = {{{RED, "first"}, {GREEN, "second"}}};
    Start(level);
    EXPECT_EQ(rules->CheckGuide()->guideTranslation, "first");
    EXPECT_FALSE(rules->CanPickUp(model.lstGridPoint[8]));
    // Cell 1 is free but belongs to the stored BLUE path, and the guide keeps RED to its own
    // cells.
    EXPECT_FALSE(Drag({4, 5, 1}));
    Drag({4, 5, 6, 7});
    EXPECT_EQ(rules->CheckGuide()->guideTranslation, "second");
    Drag({8, 9, 10, 11});
    EXPECT_EQ(rules->CheckGuide(), nullptr);
    // BLUE is not in the guide and cannot be picked up even after the last guided colour is done.
    EXPECT_FALSE(rules->CanPickUp(model.lstGridPoint[0]));
}

TEST_F(SnakeRules, EachHintWipesTheBoardAndReplaysOneColourMoreKeysFirst) {
    Start(TwoKeysAndALock());
    // A length of 1 means that only the start cell is drawn, which is how a colour looks before
    // its hint.
    const auto lengthsAfterHint = [this] {
        EXPECT_TRUE(rules->OnClickHint());
        return std::vector{Drawn(RED).size(), Drawn(GREEN).size(), Drawn(BLUE).size()};
    };
    Drag({0, 1});
    // RED and GREEN have a key each and come before BLUE, which has none, although BLUE is first
    // in the level. The two cells drawn by hand for BLUE are gone.
    EXPECT_THAT(lengthsAfterHint(), ElementsAre(4, 1, 1));
    EXPECT_THAT(lengthsAfterHint(), ElementsAre(4, 4, 1));
    Drag({0, 1, 2});
    // Reset also forgets how many colours were hinted, so the next hint begins with RED alone.
    rules->Reset();
    EXPECT_THAT(lengthsAfterHint(), ElementsAre(4, 1, 1));
    rules->OnClickHint();
    EXPECT_THAT(lengthsAfterHint(), ElementsAre(4, 4, 4));
    EXPECT_FALSE(rules->OnClickHint());
}

TEST_F(SnakeRules, AHintGoesOnWithAColourThatALockHadStopped) {
    LevelData level = LevelOfPaths(4, 2, {{BLUE, {0, 1, 2, 3}}, {RED, {4, 5, 6, 7}}});
    // Each row has a key in front of its own lock. The first hint takes BLUE over the key on 1 and
    // stops at the lock on 2, since the key on 5 is still uncovered. RED covers it with the second
    // hint, and the third can then finish BLUE.
    level.lstKeys = {1, 5};
    level.lstLocks = {2, 6};
    Start(level);
    rules->OnClickHint();
    rules->OnClickHint();
    EXPECT_THAT(Drawn(BLUE), ElementsAre(0, 1));
    rules->OnClickHint();
    EXPECT_TRUE(model.IsCompleteLevel());
}

TEST_F(LineRules, AHintGoesOnFromWhatIsRightOrWasHintedBefore) {
    Start(TwelveCellLine());
    Drag({0, 1, 2, 6, 5});
    // The stored path goes on from 2 to 3, so the cells 6 and 5 are wrong and are wiped. Three
    // cells are right and the hint adds five, which makes eight.
    EXPECT_EQ(rules->SetTipGrid(), 5);
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0, 1, 2));

    rules->Reset();
    // Those eight cells are drawn again after the reset, and the hint covers the four that are
    // left of twelve.
    EXPECT_EQ(rules->SetTipGrid(), 4);
    EXPECT_EQ(Drawn(BLACK).size(), 8u);
}

TEST_F(LineRules, LocksArrowsAndLimitsDoNotApply) {
    LevelData level = TwelveCellLine();
    level.lstKeys = {{11}};
    level.lstLocks = {{1}};
    level.lstArrowList = {{{5, ArrowType::UP}}};
    level.lstLimitNumList = {{9}};
    Start(level);
    // The drag enters the lock on 1 with the key uncovered, leaves the upward arrow on 5 downwards
    // and reaches the limit on 9 far too early.
    EXPECT_TRUE(Drag({0, 1, 5, 9}));
}

} // namespace
} // namespace mirvel::colorfill
