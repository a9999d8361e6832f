/*
 * Walks a stroke over stages of ten points and checks which steps the kinds of link allow, when
 * the stage counts as complete, and how undo, swipes and hints follow from that. Stage builds the
 * board, and Draw chooses a start and then passes the points one by one. A step changes the
 * stroke, so what is expected after a walk depends on the steps before it.
 */
#include <gmock/gmock.h>

#include "games/one_stroke/model/line/OneLineModel.h"

namespace mirvel::one_stroke {
namespace {

using enum LinkKind;
using testing::ElementsAre;
using testing::IsEmpty;

// Its points lie in a row, 100 UI units apart.
PathData Stage(const std::vector<Link>& links, std::vector<int> answer = {}, std::vector<int> transfers = {}) {
    PathData data{.lstResultPath = std::move(answer), .lstTransferPoint = std::move(transfers)};
    for (int point = 0; point < 10; ++point)
        data.AddPoint({point, 0, 0});
    // The tables are filled directly, so a pair stays under the index it names first, even where
    // that is the higher one.
    for (const Link& link : links)
        data.Table(link.kind())[link.beginIndex()].push_back(link.endIndex());
    return data;
}

// False at the first step that is refused.
bool Draw(Stroke& stroke, const std::vector<int>& points) {
    stroke.ChooseStart(points.front());
    return std::all_of(points.begin() + 1, points.end(), [&](int point) { return stroke.TryPassPoint(point); });
}

TEST(Stroke, EachKindOfLinkAllowsItsOwnPasses) {
    // A single counts from its lower index, which is why {SINGLE, 3, 1} cannot be passed. In the
    // last case the first arrival at 1 turns 1 to 2 and 1 to 4 round, 2 to 1 is passed, and the
    // second arrival turns 4 to 1 back for the final step.
    const struct {
        std::vector<Link> links;
        std::vector<int> points;
        bool isAllowed;
        bool isComplete;
    } cases[] = {
        {{{SINGLE, 1, 3}}, {3, 1}, true, true},
        {{{SINGLE, 1, 3}}, {1, 3, 1}, false, true},
        {{{SINGLE, 3, 1}}, {3, 1}, false, false},
        {{{DOUBLE, 1, 3}}, {3, 1}, true, false},
        {{{DOUBLE, 1, 3}}, {3, 1, 3}, true, true},
        {{{ARROW, 3, 1}}, {3, 1}, true, true},
        {{{ARROW, 3, 1}}, {1, 3}, false, false},
        {{{DOUBLE_ARROW, 1, 3}}, {1, 3, 1}, false, false},
        {{{DOUBLE_ARROW, 1, 3}, {SINGLE, 2, 3}, {SINGLE, 1, 2}}, {1, 3, 2, 1, 3}, true, true},
        // Starting on a trigger does not turn its arrows; every arrival does.
        {{{DYNAMIC_ARROW, 1, 2}}, {1, 2}, true, true},
        {{{SINGLE, 0, 1}, {DYNAMIC_ARROW, 1, 2}}, {0, 1, 2}, false, false},
        {{{DOUBLE, 0, 1}, {SINGLE, 0, 2}, {DYNAMIC_ARROW, 1, 2}}, {1, 0, 1, 2}, false, false},
        {{{SINGLE, 0, 1}, {SINGLE, 1, 3}, {SINGLE, 2, 3}, {DYNAMIC_ARROW, 1, 2}, {DYNAMIC_ARROW, 1, 4}},
         {0, 1, 3, 2, 1, 4},
         true,
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const PathData stage = Stage(each.links);
        Stroke stroke(stage);
        EXPECT_EQ(Draw(stroke, each.points), each.isAllowed);
        EXPECT_EQ(stroke.CheckIsComplete(), each.isComplete);
    }
}

TEST(Stroke, OneUndoRemovesAJumpWithItsStepAndTurnsArrowsBack) {
    const PathData stage = Stage({{SINGLE, 0, 1}, {SINGLE, 1, 2}, {DYNAMIC_ARROW, 5, 6}}, {}, {2, 5});
    Stroke stroke(stage);
    ASSERT_TRUE(Draw(stroke, {0, 1, 2}));
    // Arriving at transfer point 2 jumps to 5 in the same step. The jump is an arrival as well, so
    // the arrow from 5 to 6 now points into 5 and leaves no way on.
    EXPECT_THAT(stroke.lstPassIndex(), ElementsAre(0, 1, 2, 5));
    EXPECT_EQ(stroke.tipPointIndex(), 3);
    EXPECT_FALSE(stroke.CheckHasLink(5));

    stroke.UndoHandle();
    EXPECT_THAT(stroke.lstPassIndex(), ElementsAre(0, 1));
    EXPECT_EQ(stroke.tipPointIndex(), 2);
    EXPECT_TRUE(stroke.CanPass(1, 2) && stroke.CanPass(5, 6));

    stroke.UndoHandle();
    EXPECT_THAT(stroke.lstPassIndex(), IsEmpty());
    EXPECT_EQ(stroke.beginPtIndex(), NO_POINT);
    EXPECT_FALSE(stroke.UndoHandle());

    ASSERT_TRUE(Draw(stroke, {2, 1})) << "starting on a transfer point is no jump";
}

TEST(Stroke, UndoGivesBackAnArrowThatWasPassedIntoItsTrigger) {
    const PathData stage = Stage({{SINGLE, 0, 1}, {SINGLE, 1, 3}, {SINGLE, 2, 3}, {DYNAMIC_ARROW, 1, 2}});
    Stroke stroke(stage);
    ASSERT_TRUE(Draw(stroke, {0, 1, 3, 2, 1}));
    stroke.UndoHandle();
    // The undo has to restore the arrow as it stood when it was passed, from 2 to 1, while Reset
    // goes back to 1 to 2.
    EXPECT_TRUE(stroke.CanPass(2, 1));
    stroke.Reset();
    EXPECT_TRUE(stroke.CanPass(1, 2));
}

TEST(Stroke, ASwipeTakesPassablePointsWithin36UnitsInTableOrder) {
    const PathData stage = Stage({{SINGLE, 0, 4}, {SINGLE, 2, 4}, {SINGLE, 3, 4}});
    Stroke stroke(stage);
    stroke.ChooseStart(4);
    // Points 2 and 3 both lie on the way; 3 is nearer to the start at x = 400, but 2 comes first
    // in the table.
    EXPECT_EQ(stroke.FindSweptPoint({150, 0}), 2);
    // Point 3 is 7600 / 213.9 = 35.5 units off this line; with 78 in the next check it is 7800 /
    // 214.7 = 36.3.
    EXPECT_EQ(stroke.FindSweptPoint({200, 76}), 3);
    EXPECT_EQ(stroke.FindSweptPoint({200, 78}), NO_POINT);
    // Point 3 lies one unit beyond the end of the swipe, which is enough to miss it.
    EXPECT_EQ(stroke.FindSweptPoint({301, 0}), NO_POINT);
    EXPECT_EQ(stroke.FindSweptPoint({400, 0}), NO_POINT) << "a swipe of no length";
}

TEST(OneLineModel, HintsBindTheStrokeAndCountOnFromWhatItMatchedAcrossAJump) {
    OneLineModel model;
    model.InitStageData(Stage({{DOUBLE, 0, 1}, {SINGLE, 1, 2}, {SINGLE, 5, 6}, {SINGLE, 6, 7}, {SINGLE, 1, 7}},
                              {0, 1, 2, 6, 7, 1, 0}, {2, 5}));
    ASSERT_TRUE(model.AddTipHandle());
    EXPECT_EQ(model.NextTipStep(), 1);
    EXPECT_FALSE(Draw(model.stroke(), {7, 1}));
    EXPECT_FALSE(Draw(model.stroke(), {0, 1, 7}));
    EXPECT_EQ(model.NextTipStep(), 3);
    ASSERT_TRUE(Draw(model.stroke(), {1, 2, 6}));
    // The answer names 6 right after 2 and leaves out the 5 of the jump. With 0, 1, 2 and 6
    // matched the first hint is used up.
    EXPECT_EQ(model.NextTipStep(), -1);

    ASSERT_TRUE(model.AddTipHandle());
    EXPECT_EQ(model.oldTipCount, 4);
    EXPECT_EQ(model.tipCount(), 7);
    EXPECT_FALSE(model.AddTipHandle());
}

} // namespace
} // namespace mirvel::one_stroke
