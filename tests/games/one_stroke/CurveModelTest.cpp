/*
 * Traces a finger over a square of four links and checks which links the curve model records as
 * drawn, which one it holds half drawn and when it lets that go. Trace chooses a start and then
 * sends moves; LiftFinger ends the touch, so traces with no lift between them carry on one line.
 * The last test needs no board and feeds level texts to the parser.
 */
#include <gmock/gmock.h>

#include "engine/loop/Time.h"
#include "games/one_stroke/model/curve/OneLineCurveModel.h"

namespace mirvel::one_stroke {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

//   D . . 2 . . C
//   |           ^      0 and 3 are plain, 1 is a one-way arc, 2 is double.
//   3            )1
//   A --- 0 --- B
class CurveModel : public testing::Test {
protected:
    static constexpr Point A{0, 0}, B{2, 0}, C{2, 2}, D{0, 2};

    CurveModel() {
        // The hints walk C, D, A, B, C, D, which is links 2, 3, 0, 1 and 2 again: the double
        // twice, the others once.
        model.levelData = {.lstCurve = {{.point1 = A, .point2 = B},
                                        {true, B, C, {2.5, 0.5}, {2.5, 1.5}, true},
                                        {.point1 = C, .point2 = D, .isDoubleLink = true},
                                        {.point1 = D, .point2 = A}},
                           .lstTip = {{2, false}, {3, false}, {0, false}, {1, false}, {2, false}}};
        model.Init("1_2");
    }

    void Trace(std::initializer_list<Point> points) {
        model.ChooseStartPoint(*points.begin());
        for (const Point point : points)
            model.SetCurrDrawingCurve(point);
    }

    OneLineCurveModel model;
};

TEST_F(CurveModel, ALinkFollowsTheFingerLocksPastAFifthAndIsDrawnAtFourFifths) {
    Trace({A, {0.3, 0}});
    EXPECT_THAT(model.currDrawingCurve, FieldsAre(0, 0.15, false));
    Trace({{0, 0.5}});
    // Progress runs from point1 and the flag marks a link drawn from point2. Link 3 starts at D,
    // so y = 0.5 is (2 - 0.5) / 2 = 0.75, a quarter of the way from A.
    EXPECT_THAT(model.currDrawingCurve, FieldsAre(3, 0.75, true));
    Trace({{1.5, 1.5}});
    EXPECT_THAT(model.currDrawingCurve, FieldsAre(3, 0.25, true));
    EXPECT_THAT(model.lstDrawModel, IsEmpty());
    Trace({{1.7, 1.7}});
    // At y = 1.7 link 3 is 0.85 done from A, so it completes and D becomes the start; x = 1.7 is
    // then 0.85 of link 2.
    EXPECT_THAT(model.lstDrawModel, ElementsAre(FieldsAre(3, true), FieldsAre(2, true))) << "one move finishes both";
}

TEST_F(CurveModel, OneWayRefusesReversalAndADoubleIsOfferedTwice) {
    Trace({C, B});
    EXPECT_THAT(model.lstDrawModel, IsEmpty());
    Trace({D, C});
    // The line still stood at C, so the move to D draws link 2 forwards and the move to C draws it
    // back. That spends the double, and link 1 leads into C, not out.
    EXPECT_THAT(model.lstDrawModel, ElementsAre(FieldsAre(2, false), FieldsAre(2, true)));
    EXPECT_TRUE(model.IsStuck());
    model.Undo(true);
    EXPECT_EQ(model.lstAllPoint[model.currStartPoint()], D);
    EXPECT_FALSE(model.IsStuck());
}

TEST_F(CurveModel, AHalfDrawnLinkDoesNotOutliveItsStart) {
    Trace({A, {1, 0}});
    model.LiftFinger();
    Trace({B});
    // Had the half of link 0 been kept, touching B would have completed it.
    EXPECT_THAT(model.lstDrawModel, IsEmpty());
    model.LiftFinger();

    Trace({D, A, {1, 0}});
    model.LiftFinger();
    EXPECT_EQ(model.currDrawingCurve.curveIndex, 0) << "but it is kept while its start is";
    model.Reset(true);
    Trace({B});
    EXPECT_THAT(model.lstDrawModel, IsEmpty());
    model.LiftFinger();

    // A hinted link stays through a reset, and so does its end, but not what was begun from there.
    model.FinishCurve({2, false}, true);
    Trace({D, {0, 1}});
    model.LiftFinger();
    ASSERT_EQ(model.currDrawingCurve.curveIndex, 3);
    model.Reset(true);
    EXPECT_EQ(model.currDrawingCurve.curveIndex, NO_CURVE);
}

TEST_F(CurveModel, AHintWipesThePlayersLinksAndItsOwnStay) {
    model.FinishCurve({2, false}, true);
    Trace({A, B});
    model.Tip();
    EXPECT_EQ(model.tipStep, 4);
    EXPECT_THAT(model.lstDrawModel, ElementsAre(FieldsAre(2, false)));
    EXPECT_FALSE(model.CanUndo());
}

TEST_F(CurveModel, TheTutorialTakesOnlyItsAnswer) {
    model.Init("1_1");
    model.ChooseStartPoint(A);
    EXPECT_EQ(model.currStartPoint(), NO_POINT);
    // The hints go from C to D and on to A, so the way back to C is refused although link 2 is
    // double.
    Trace({C, D, C});
    EXPECT_THAT(model.lstDrawModel, ElementsAre(FieldsAre(2, false)));
}

TEST_F(CurveModel, APauseOrAnUndoRestartsTheStreak) {
    Trace({C, D, A});
    EXPECT_EQ(model.continuousAddCurveCount, 2);
    Time::Advance(5.1f);
    // Without the pause this link would bring the count to 3.
    Trace({B});
    EXPECT_EQ(model.continuousAddCurveCount, 1);
    model.Undo(true);
    Trace({B});
    EXPECT_EQ(model.continuousAddCurveCount, 1);
}

TEST_F(CurveModel, TheColourAlwaysChanges) {
    for (int round = 0; round < 50; ++round) {
        const int before = model.mainColor();
        model.RandomMainColor();
        EXPECT_THAT(model.mainColor(), testing::AllOf(testing::Ne(before), testing::Ge(0), testing::Le(4)));
    }
}

TEST(CurveLevelData, MissingKeysTakeDefaultsButWhatCannotBeDrawnIsRefused) {
    EXPECT_TRUE(OneLineCurveLevelData::Parse(R"({"lstCurve": [{"point2": {"x": 1}}]})"));
    // The last text hints at link 1 while its list ends at link 0.
    for (const char* text :
         {"{", "{}", R"({"lstCurve": []})", R"({"lstCurve": [{"isBezier": true, "point2": {"x": 0.1}}]})",
          R"({"lstCurve": [{"point2": {"x": 1e30}}]})",
          R"({"lstCurve": [{"point2": {"x": 1}}], "lstTip": [{"curveIndex": 1}]})"})
        EXPECT_FALSE(OneLineCurveLevelData::Parse(text)) << text;
}

} // namespace
} // namespace mirvel::one_stroke
