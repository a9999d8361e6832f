/*
 * Plays the ONE_LINE game and its curved relative on small stages built in the tests, and checks
 * links, sounds, effects and the model after drags, undo, resets and hints. Both fixtures share
 * one way of joining, which takes a stage as text, so a stage must be complete before it is
 * joined. The line tests add their own links to six fixed points; the curve tests start on a
 * square that the constructor has already joined. Many checks depend on waits, because effects and
 * hints run with the frames.
 */
#include "engine/scene/SceneObject.h"
#include "games/one_stroke/curve/CurveRenderer.h"
#include "games/one_stroke/curve/OneLineCurvePlayView.h"
#include "games/one_stroke/model/line/PathData.h"
#include "tests/flows/AppTest.h"

namespace mirvel::one_stroke {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class OneStrokeFlow : public AppTest {
protected:
    // Plays the text as the second stage of a game. The board's middle is at 320,566.
    void Join(GameName game, const std::string& stage) {
        JoinStage({game, GameMode::EASY, 2}, stage);
        player.Wait(0.5f);
    }
};

class OneLineFlow : public OneStrokeFlow {
protected:
    // Points 0 to 2 in the upper row, 3 to 5 below them.
    OneLineFlow() {
        // The column gives x as -2, 0 or 2: point 4 is in column 1 of the lower row and so lies at
        // 0,-1.
        for (int point = 0; point < 6; ++point)
            stage.AddPoint({point % 3 * 2 - 2, point < 3 ? 1 : -1, 0});
    }

    // Hides the base method and writes the stage to text here, so links and transfer points added
    // later would not count.
    void Join(const std::vector<int>& answer) { OneStrokeFlow::Join(GameName::ONE_LINE, stage.ParseToJson(answer)); }

    PathData stage;
};

TEST_F(OneLineFlow, AFastSwipePassesEveryPointAndAWinOnATransferPointIsBookedOnce) {
    stage.LinkPoint(0, 1);
    stage.LinkPoint(1, 2);
    stage.lstTransferPoint = {2, 5};
    Join({0, 1, 2});
    // One move jumps from point 0 past point 2, so point 1 must be found along the way. Point 2
    // ends the answer and is also a transfer point, and the swipe then goes back; the end may
    // still be reported just once.
    Play("press OL_PLAY/point0; move 615,490; move 100,490; release; expect event game_end 1");
    EXPECT_EQ(player.Get("OL_PLAY/link0_1").rotation(), -90);
}

TEST_F(OneLineFlow, BeingStuckIsJudgedOnTheFarSideOfAJump) {
    stage.LinkPoint(0, 1);
    stage.DoubleLinkPoint(4, 5);
    stage.lstTransferPoint = {1, 4};
    Join({0, 1, 5, 4});
    // Point 1 has no free link left, but it jumps to point 4, which still has the double link to
    // 5, so no guide may appear. The undos then go back one link at a time.
    Play(R"(
        drag OL_PLAY/point0 OL_PLAY/point1; expect not shown OL_PLAY/frmGuide2
        tap OL_PLAY/point5; expect page OL_PLAY/link4_5 ctrlLink ONE
        tap OL_PLAY/btnUndo; expect page OL_PLAY/link4_5 ctrlLink DOUBLE
        tap OL_PLAY/btnUndo; expect not shown OL_PLAY/pass0_1; expect shown OL_PLAY/link0_1/imgLine
    )");
}

TEST_F(OneStrokeFlow, LinkSoundsClimbToFifteenAndRestartAfterAPause) {
    // Points 0 to 3 sound in turn. A pause of 4.5 s keeps the climb going, one of 5.1 s starts it
    // again at t1.
    Play(
        "join ONE_LINE EASY 4; drag OL_PLAY/point0 OL_PLAY/point1; wait 4.5; tap OL_PLAY/point2; wait 5.1; tap "
        "OL_PLAY/point3");
    const auto linkSounds = [this] {
        std::vector<std::string> sounds = player.witness.sounds.all();
        std::erase_if(sounds, [](const std::string& sound) { return sound.find("1line_connect") == sound.npos; });
        return sounds;
    };
    EXPECT_THAT(linkSounds(), ElementsAre(EndsWith("t1"), EndsWith("t2"), EndsWith("t3"), EndsWith("t1")));
    // A win on a long stage ends on the highest sound.
    Play("join ONE_LINE ELITE2 1; win");
    EXPECT_THAT(linkSounds().back(), EndsWith("t15"));
}

//   (120,366) --- (520,366)      The upper link is double, and the answer starts with it.
//       |             |
//   (120,766) --- (520,766)
class CurveFlow : public OneStrokeFlow {
protected:
    CurveFlow() {
        // One unit is 100 on the screen with y turned round, so -2,2 lies at 120,366. The tips
        // name links by index, and 0 comes twice because the upper link is drawn twice.
        const OneLineCurveLevelData square{.lstCurve = {{.point1 = {-2, 2}, .point2 = {2, 2}, .isDoubleLink = true},
                                                        {.point1 = {2, 2}, .point2 = {2, -2}},
                                                        {.point1 = {2, -2}, .point2 = {-2, -2}},
                                                        {.point1 = {-2, -2}, .point2 = {-2, 2}}},
                                           .lstTip = {{0}, {1}, {2}, {3}, {0}}};
        Join(GameName::ONE_LINE_CURVE, square.ToJson());
    }

    static SceneObject& Board() { return SceneObject::FindOfType<OneLineCurvePlayView>()->object(); }
    static int CountObjects(std::string_view name) {
        // Matching from the start of the name keeps "FailPointEffect" out of the count of
        // "PointEffect".
        return std::ranges::count_if(Board().children(),
                                     [&](const SceneObject* child) { return child->name.starts_with(name); });
    }

    const OneLineCurveModel& model = OneLineCurveModel::inst();
};

TEST_F(CurveFlow, ADoubleGoesDashedPlainColouredAndADeadEndIsShown) {
    const Ribbon& look = Board().GetInChildren<CurveRenderer>()->ribbon;
    // A copy, whereas look refers to the live ribbon and changes with each drag.
    const Paint undrawn = look.ink;
    EXPECT_GT(look.dash, 0);
    Play("drag 120,366 520,366");
    EXPECT_TRUE(look.dash == 0 && look.ink == undrawn);
    Play("drag 520,366 120,366");
    EXPECT_NE(look.ink, undrawn);

    // The drag goes once round and ends at the lower left, where both links are used up, while the
    // upper one still needs its second pass.
    Play("tap ONE_LINE_CURVE/btnReset; wait 1.1; drag 120,766 120,366 520,366 520,766 120,766");
    EXPECT_EQ(CountObjects("FailPointEffect"), 1);
    Play("expect playing ONE_LINE_CURVE/frmGuide2 tResetGuide");

    const int color = model.mainColor();
    Play("tap ONE_LINE_CURVE/btnReset; wait 0.8; expect not shown ONE_LINE_CURVE/frmGuide2");
    EXPECT_NE(model.mainColor(), color);
    // One effect for each corner, and 0.3 s later they must all be gone.
    EXPECT_EQ(CountObjects("PointEffect"), 4);
    Play("wait 0.3; expect pref ShowOneLineCurveErrorGuide 2");
    EXPECT_EQ(CountObjects("PointEffect") + CountObjects("FailPointEffect"), 0);
}

TEST_F(CurveFlow, AHintDrawsThreeLinksThatUndoAndResetKeep) {
    // The hint draws the answer from its start, so the player's own link on the right doesn't
    // count: after 1.2 s there are two links, not three.
    Play("drag 520,766 520,366; tap ONE_LINE_CURVE/comAdTips; wait 1.2; expect not touchable ONE_LINE_CURVE/btnUndo");
    EXPECT_EQ(model.lstDrawModel.size(), 2);
    Play("wait 0.4; drag 120,766 120,366");
    EXPECT_EQ(model.lstDrawModel.size(), 4);
    // The first undo takes back the player's fourth link. The second undo and the reset find only
    // the hint's three and leave them.
    Play("tap ONE_LINE_CURVE/btnUndo; tap ONE_LINE_CURVE/btnUndo; tap ONE_LINE_CURVE/btnReset");
    EXPECT_EQ(model.lstDrawModel.size(), 3);
    // The left link and the second pass of the upper one complete the stage. The last leg back
    // comes after the win and must not end the game again.
    Play("drag 120,766 120,366 520,366 120,366; expect event game_end 1; await open FINISH");
}

} // namespace
} // namespace mirvel::one_stroke
