/*
 * Checks the geometry of lines on a lattice of five by five points, the moves that pull a line to
 * a point, and the parsing of stages. A move replaces the line by two lines from its ends to the
 * point, unless they would cross something. Drag asks CanAddLine first and calls AddLine only when
 * it agrees, leaving the reported crossings in the fixture. Shown gives the resulting lines of a
 * group in a fixed order for comparison.
 */
#include <gmock/gmock.h>

#include "games/line_connect/model/weave/WeaveLineFormat.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"

//  0  1  2  3  4
//  5  6  7  8  9
// 10 11 12 13 14
// 15 16 17 18 19
// 20 21 22 23 24
namespace mirvel::line_connect {
namespace {

using Lines = std::vector<WeaveLine>;
using testing::ElementsAre;

class WeaveLineTest : public testing::Test {
protected:
    bool Drag(WeaveLine line, int point) {
        // The index is looked up for each drag because a move replaces lines, so an index from
        // before it may no longer fit.
        const int index = model.FindLineIndex(0, line);
        const bool isAllowed = model.CanAddLine(0, index, point, &crossings);
        if (isAllowed)
            model.AddLine(0, index, point);
        return isAllowed;
    }

    // Unmerged, in a fixed order.
    Lines Shown(int group = 0) const {
        Lines lines;
        // The ends of each line are sorted first and the lines afterwards, so neither the
        // direction nor the order in which the model stores them affects a comparison.
        for (const int lineId : model.lstShowLine()[group])
            std::ranges::sort(lines.emplace_back(model.GetLine(lineId)));
        std::ranges::sort(lines);
        return lines;
    }

    WeaveLineModel model;
    std::vector<Vec2> crossings;
};

TEST(LatticeTest, OnlyCrossingsInsideBothLinesAndOverlapsCount) {
    const std::tuple<WeaveLine, WeaveLine, std::optional<Vec2>> cases[] = {
        {{0, 6}, {1, 5}, Vec2(0.5f, 0.5f)}, {{2, 22}, {14, 10}, Vec2(2, 2)}, {{0, 15}, {20, 5}, Vec2(0, 2)},
        {{4, 16}, {8, 20}, Vec2(2, 2)},     {{0, 2}, {2, 4}, std::nullopt},  {{0, 4}, {2, 12}, std::nullopt},
        {{0, 1}, {3, 4}, std::nullopt},     {{0, 4}, {5, 9}, std::nullopt},  {{0, 6}, {4, 20}, std::nullopt},
    };
    for (const auto& [first, second, crossing] : cases) {
        EXPECT_TRUE(FindIntersection(first, second) == crossing) << first[0] << "-" << first[1];
        EXPECT_TRUE(FindIntersection(second, first) == crossing) << first[0] << "-" << first[1];
    }
}

TEST(LatticeTest, StraightRunsMergeOnlyWhereTheyTouch) {
    EXPECT_EQ(MergeSegments({{20, 15}, {0, 5}, {4, 8}, {15, 5}, {12, 8}, {0, 1}, {3, 4}, {1, 0}}),
              (Lines{{0, 1}, {0, 20}, {3, 4}, {4, 12}}));
}

TEST_F(WeaveLineTest, ARefusedMoveReportsEveryCrossing) {
    model.Init({.lstInitLine = {{20, 22}, {10, 14}}});
    EXPECT_FALSE(Drag({20, 22}, 2));
    EXPECT_THAT(crossings, ElementsAre(Vec2(1, 2), Vec2(2, 2)));
    EXPECT_FALSE(Drag({20, 22}, 24));
    // The two new lines are also checked against each other: 20-24 and 22-24 overlap from 22 to
    // 24, with the middle at (3, 4). The crossings of the refused move before are gone.
    EXPECT_THAT(crossings, ElementsAre(Vec2(3, 4)));
    EXPECT_FALSE(Drag({20, 22}, 22));
}

TEST_F(WeaveLineTest, ADropOntoALineSplitsItInBothGroupsAndUndoRestoresIt) {
    model.Init({.levelMode = WeaveLineLevelMode::COPY, .lstInitLine = {{0, 4}, {15, 19}}});
    ASSERT_TRUE(Drag({0, 4}, 17));
    EXPECT_EQ(Shown(0), (Lines{{0, 17}, {4, 17}, {15, 17}, {17, 19}}));
    EXPECT_EQ(Shown(1), (Lines{{5, 7}, {7, 9}, {7, 20}, {7, 24}}));

    model.UndoOnce(true);
    // There was one move, so the second undo finds nothing to take back and must leave the lines
    // alone.
    model.UndoOnce(true);
    EXPECT_EQ(Shown(0), (Lines{{0, 4}, {15, 19}}));
    EXPECT_EQ(Shown(1), (Lines{{5, 9}, {20, 24}}));
}

TEST_F(WeaveLineTest, ANewLineIsSplitAtEveryPointThatItPasses) {
    model.Init({.lstInitLine = {{0, 4}, {6, 5}, {18, 15}}});
    // The line from 0 to 24 passes 6 and 18, where other lines end, and is cut there. It also
    // passes 12, but no line ends there.
    ASSERT_TRUE(Drag({0, 4}, 24));
    EXPECT_EQ(Shown(), (Lines{{0, 6}, {4, 24}, {5, 6}, {6, 18}, {15, 18}, {18, 24}}));
}

TEST_F(WeaveLineTest, TheGoalIsAFigureHoweverItsLinesAreCut) {
    model.Init({.lstGoalLine = {{0, 12}, {12, 4}}, .lstInitLine = {{0, 4}}});
    Drag({0, 4}, 12);
    Drag({0, 12}, 6);
    EXPECT_TRUE(model.CheckComplete());
    EXPECT_FALSE(model.IsErrorPoint(8) || model.IsErrorPoint(4));
    EXPECT_TRUE(model.IsErrorPoint(18));

    model.Init({.lstGoalLine = {{0, 12}}, .lstInitLine = {{0, 12}, {12, 4}}});
    EXPECT_FALSE(model.CheckComplete());
}

TEST_F(WeaveLineTest, AHintTakesBackFreeMovesAndForcesThreeThatAResetKeeps) {
    model.Init({.lstInitLine = {{20, 24}}, .lstTips = {{{20, 24}, 2}, {{2, 20}, 5}, {{24, 2}, 9}, {{5, 2}, 0}}});
    Drag({20, 24}, 12);
    // The free move to 12 is taken back because the hints start from the first lines. From here
    // only the hinted moves are accepted.
    model.TipOnce();
    EXPECT_EQ(Shown(), (Lines{{20, 24}}));
    EXPECT_FALSE(Drag({20, 24}, 12));
    ASSERT_TRUE(Drag({20, 24}, 2) && Drag({20, 2}, 5) && Drag({2, 24}, 9));

    EXPECT_TRUE(Drag({2, 9}, 4));
    model.Reset(true);
    EXPECT_EQ(model.lstOperationModel().size(), 3u);
    // This takes back the third hinted move, so its point 9 is the next hint again.
    model.UndoOnce(true);
    EXPECT_EQ(model.GetNextTip()->addPoint, 9);

    model.TipOnce();
    // Four hints exist and three were given, so this one adds only the last.
    EXPECT_EQ(model.tipStep(), 4);
    EXPECT_FALSE(model.CanAddTipStep());
}

TEST(WeaveLineFormatTest, UnplayableStagesAreRefusedWithTheirReason) {
    const auto parse = [](int mode, std::string_view lines, std::string_view tips) {
        return ParseWeaveLineStage(fmt::format(
            R"({{"levelMode":{},"lstGoalLine":[[0,12],[12,4]],"lstInitLine":{},"lstTips":{}}})", mode, lines, tips));
    };
    EXPECT_TRUE(parse(0, "[[0,4]]", "[[4,0,12]]"));

    // The last case has the line and point of the accepted stage above, with the ends swapped, and
    // fails because of its mode.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {2, "[[0,4]]", "[]", "DOUBLE"},
        {3, "[[0,4]]", "[]", "unknown"},
        {0, "[]", "[]", "no lines"},
        {0, "[[0,25]]", "[]", "25"},
        {0, "[[4,4]]", "[]", "2 different"},
        {0, "[[0,4]]", "[[0,4]]", "3 different"},
        {0, "[[0,4]]", "[[0,3,12]]", "not there"},
        {1, "[[0,4]]", "[[0,4,12]]", "do not end in the goal"},
    };
    for (const auto& [mode, lines, tips, reason] : cases) {
        const Result<WeaveLineLevelData> read = parse(mode, lines, tips);
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.error(), testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace mirvel::line_connect
