#include "engine/graphics/Quality.h"
#include "games/line_connect/model/weave/WeaveLineFormat.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"

namespace mirvel::line_connect {
namespace {

class WeaveLineFlow : public AppTest {
protected:
    // Line 0 runs along the top and line 1 across the middle. The goal bends the first down to point 7.
    void Join(WeaveLineLevelMode levelMode = WeaveLineLevelMode::NORAML) {
        WeaveLineLevelData stage{levelMode, {{0, 7}, {7, 4}, {10, 14}}, {{0, 4}, {10, 14}}, {{{0, 4}, 7}}};
        // The copy mirrors the goal about the middle row: 0, 7 and 4 become 20, 17 and 24.
        if (levelMode == WeaveLineLevelMode::COPY)
            stage.lstGoalLine.insert(stage.lstGoalLine.end(), {{20, 17}, {17, 24}});
        JoinStage({GameName::WEAVE_LINE, GameMode::NORMAL, 1}, ToJson(stage));
        player.Wait(0.5f);
    }

    Vec2 Point(int index) const { return player.Locate(fmt::format("WEAVE_LINE/point{}", index)); }

    // Leaves the finger down, so the test can look at the drag before it releases.
    void PullTopLineTo(Vec2 position) {
        player.Press(Point(2));
        player.MoveTo(position);
    }

    const WeaveLineModel& model = WeaveLineModel::inst();
};

TEST_F(WeaveLineFlow, ALineSnapsWithinFiftyUnitsAndAMissedDropIsATry) {
    Join();
    // A distance of exactly 50 still snaps, from either side, while 50.01 does not.
    PullTopLineTo(Point(5) - Vec2(50, 0));
    EXPECT_EQ(model.waitFixedPointIndex, 5);
    player.MoveTo(Point(6) + Vec2(50, 0));
    EXPECT_EQ(model.waitFixedPointIndex, 6);
    player.MoveTo(Point(5) - Vec2(50.01f, 0));
    EXPECT_EQ(model.waitFixedPointIndex, NO_POINT);
    player.Release();
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
    EXPECT_TRUE(model.lstOperationModel().empty());
}

TEST_F(WeaveLineFlow, ARefusedDragMarksItsCrossingsAndBothCopiesSpringBackInTheirOwnHalf) {
    Join(WeaveLineLevelMode::COPY);
    // From 0 to 22 the line drops four rows over two columns, so it meets the middle row at column
    // 1, point 11. The other half meets it at point 13.
    PullTopLineTo(Point(22));
    EXPECT_EQ(player.Locate("WEAVE_LINE/marks/0"), Point(11));
    EXPECT_EQ(player.Locate("WEAVE_LINE/marks/1"), Point(13));

    player.Release();
    const Element& original = player.Get("WEAVE_LINE/group0/movingPoint");
    const Element& copy = player.Get("WEAVE_LINE/group1/movingPoint");
    ASSERT_TRUE(copy.IsShown());
    // Mirrored about the middle row, the two heights must add up to twice that row's height in
    // each frame of the spring.
    for (int frame = 0; frame < 10; ++frame, player.Step())
        EXPECT_NEAR(drive::CenterOf(original).y + drive::CenterOf(copy).y, 2 * Point(12).y, 0.01f);
    // Ten frames later the copy rests at 22, the mirror of point 2.
    EXPECT_EQ(drive::CenterOf(copy), Point(22));

    Play("expect not shown WEAVE_LINE/marks/0; expect alpha WEAVE_LINE/group1/line0 0; wait 0.6");
    Play("expect alpha WEAVE_LINE/group0/line0 1; expect alpha WEAVE_LINE/group1/line0 1");
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

TEST_F(WeaveLineFlow, LinesStaySmoothAtTheLowestQualityUntilTheWindowCloses) {
    Quality::Decrease();
    Quality::Decrease();
    Join();
    // The window holds smoothing at Medium although quality was lowered twice before it opened.
    EXPECT_EQ(Quality::smoothing(), QualityLevel::Medium);
    Play("tap WEAVE_LINE/btnHome; wait 0.5");
    EXPECT_EQ(Quality::smoothing(), QualityLevel::Low);
}

TEST_F(WeaveLineFlow, AHintRestsTheScreenAndThenPointsTheWay) {
    Join();
    player.Drag({Point(2), Point(6)});
    // The hint takes back the move to point 6, and keeps the board locked until some time between
    // 0.65 and 0.8 seconds.
    Play("expect sound AddPoint 1; tap WEAVE_LINE/comAdTips; wait 0.65; expect not touchable WEAVE_LINE/frmPlay");
    EXPECT_TRUE(model.lstOperationModel().empty());
    Play("expect not shown WEAVE_LINE/tipArrow; wait 0.15; expect touchable WEAVE_LINE/frmPlay");
    Play("expect shown WEAVE_LINE/tipArrow");

    // This is the goal's own bend, so it ends the stage and locks the reset button.
    player.Drag({Point(2), Point(7)});
    Play("expect not touchable WEAVE_LINE/btnReset; await top FINISH");
}

TEST_F(WeaveLineFlow, AMoveOffTheGoalPointsToResetThriceThenToTheHintTwice) {
    Join();
    player.Drag({Point(2), Point(12)});
    Play("expect not shown WEAVE_LINE/frmGuide2; tap WEAVE_LINE/btnUndo");
    for (const std::string guide : {"tResetGuide", "tResetGuide", "tResetGuide", "tTipGuide", "tTipGuide"}) {
        player.Drag({Point(2), Point(6)});
        Play("expect shown WEAVE_LINE/frmGuide2; expect playing WEAVE_LINE/frmGuide2 " + guide);
        // The reset clears the wrong move and hides the guide, so each round starts from the same
        // board.
        Play("tap WEAVE_LINE/btnReset; expect not shown WEAVE_LINE/frmGuide2; wait 0.8");
    }
    player.Drag({Point(2), Point(6)});
    // The sixth wrong move is accepted like the others, but the stored count has reached 5 and no
    // guide comes up.
    EXPECT_EQ(model.lstOperationModel().size(), 1u);
    Play("expect not shown WEAVE_LINE/frmGuide2; expect pref ShowWeaveLineErrorGuide 5");
}

} // namespace
} // namespace mirvel::line_connect
