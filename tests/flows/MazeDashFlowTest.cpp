/*
 * Plays the MazeDash game and its level editor through the scripted player and checks what is
 * shown and what the model holds. Stages are drawn as text diagrams, turned into level data and
 * joined as easy stage 3; swipes and script lines then move the frames on. Most checks hold only
 * at a certain time after a swipe, so the order and the waits matter. The last test gives a
 * MAZE_MORE stage as JSON.
 */
#include "framework/effects/UIParticle.h"
#include "games/mazedash/model/MazeDashDiagram.h"
#include "games/mazedash/model/MazeDashFiles.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeMoreModel.h"
#include "games/mazedash/view/UIMazeDashItemRender.h"
#include "tests/flows/AppTest.h"

namespace mirvel::mazedash {
namespace {

using testing::ElementsAre;

class MazeDashFlow : public AppTest {
protected:
    // Takes the stage by value, so that its level can be set to the 3 that the stage key and the
    // join command name.
    void Join(MazeDashLevelData stage) {
        stage.level = 3;
        UseStage({GameName::MAZE_DASH, GameMode::EASY, 3}, stage.ToJson());
        Play("gold 500; join MAZE_DASH EASY 3");
    }
    // RIGHT gives a drag from 320,540 to 360,540. Screen y grows downwards, hence DOWN is +1.
    void Swipe(Vec2 way) {
        player.Press({320, 540});
        player.MoveTo(Vec2(320, 540) + way * 40.0f);
        player.Release();
    }
    // Needs a joined stage, as front() has to find a player. Cells are numbered row by row.
    const std::vector<int>& Body() const { return MazeDashModel::inst().lstPlayerModel.front().lstPlayerBody; }
    int ItemsShown() { return Shown<UI::MazeDash::UIMazeDashItemRender>(); }
    template <class View>
    int Shown() {
        int count = 0;
        drive::VisitShown(player.Get("MAZE_DASH"), [&](Element& view) { count += view.As<View>() != nullptr; });
        return count;
    }

    static constexpr Vec2 RIGHT{1, 0}, DOWN{0, 1}, LEFT{-1, 0}, UP{0, -1};
};

// The dashes cover two cells and eight, yet both must end in the same frame.
TEST_F(MazeDashFlow, ADashOfAnyLengthLastsATenthOfASecond) {
    for (const char* row : {"1..", "1........"}) {
        Join(StageFromDiagram({row}, "R"));
        Swipe(RIGHT); // Two frames.
        Play("wait 0.05; expect not event game_end");
        player.Step();
        Play("expect event game_end 1");
    }
}

TEST_F(MazeDashFlow, AHintReturnsToTheAnswerAndKeepsTheBoardToItself) {
    Join(StageFromDiagram({"1..", "...", "..."}, "RDLUR"));
    Swipe(RIGHT);
    player.Wait(0.2f);
    Swipe(LEFT); // Into its own trail, and so off the answer.
    player.Wait(0.2f);
    Swipe(DOWN);
    Play("wait 0.3; tap MAZE_DASH/comAdTips; expect not enabled MAZE_DASH/comAdTips");
    player.WaitUntil([] { return MazeDashModel::inst().tipStepCount == 1; }, "the hint's first swipe");
    Swipe(UP); // In the pause between the hint's two swipes.
    Play("wait 0.5; expect enabled MAZE_DASH/comAdTips");
    // The answer's first three swipes: R adds 1 and 2, D adds 5 and 8, L adds 7 and 6. The swipe
    // up in the pause left no mark.
    EXPECT_THAT(Body(), ElementsAre(0, 1, 2, 5, 8, 7, 6));

    // A reset must also stop a running hint. The wait would let a leftover swipe lengthen the
    // trail.
    Play("tap MAZE_DASH/comAdTips; tap MAZE_DASH/btnReset; expect enabled MAZE_DASH/comAdTips; wait 1");
    EXPECT_THAT(Body(), ElementsAre(0));
}

TEST_F(MazeDashFlow, ATeleportLeavesTwoTrailsUntilTheRestart) {
    Join(StageFromDiagram({"1a#", "a..", "##."}, "RD"));
    Swipe(RIGHT);
    // Long enough to show that the trails don't end by themselves; only the restart takes them
    // away.
    player.Wait(3);
    EXPECT_EQ(ItemsShown(), 0);
    EXPECT_EQ(Shown<UIParticle>(), 2);
    Play("tap MAZE_DASH/btnReset; wait 1");
    EXPECT_EQ(Shown<UIParticle>(), 0);
}

TEST_F(MazeDashFlow, ARestartBringsBackAKeyAndLockThatWereStillFading) {
    Join(StageFromDiagram({"1K.", "##L", "##."}, "RD"));
    Swipe(RIGHT);
    // At 0.1 s the fades still run. One that survived the reset would hide the items again within
    // the next second.
    Play("wait 0.1; expect sound key_disappear; tap MAZE_DASH/btnReset; wait 1");
    EXPECT_EQ(ItemsShown(), 2);
    Swipe(RIGHT);
    player.Wait(1);
    EXPECT_EQ(ItemsShown(), 0);
}

TEST_F(MazeDashFlow, AStuckPlayerIsShownResetThenTheHintThenNothing) {
    Join(StageFromDiagram({".1.", "#.#", "..."}, "R"));
    // One entry for each dead end. The sixth, after the loop, shows nothing, and the stored count
    // stays at 5.
    for (const char* guide : {"tResetGuide", "tResetGuide", "tResetGuide", "tTipGuide", "tTipGuide"}) {
        Swipe(LEFT);
        Play(fmt::format("await playing MAZE_DASH/frmGuide2 {}", guide));
        // Compared as a string_view, since two char pointers would compare addresses.
        if (std::string_view(guide) == "tTipGuide")
            Play("tap MAZE_DASH/comAdTips; wait 1");
        Play("tap MAZE_DASH/btnReset; expect not shown MAZE_DASH/frmGuide2");
    }
    Swipe(LEFT);
    Play("wait 1; expect not shown MAZE_DASH/frmGuide2; expect pref ShowMazeDashFailGuide 5");
}

// The word "two" is refused before the real size goes in. Cell 2 ends the upper row of three,
// where the expected diagram has its v.
TEST_F(MazeDashFlow, TheEditorBuildsSolvesAndSavesAMaze) {
    Play(R"(launch scene MazeDashEditor
        fill root/txtRowCount two; tap root/btnConfirm; expect log "must be numbers"
        fill root/txtRowCount 2; fill root/txtColCount 3; tap root/btnConfirm
        tap root/lstItem/2; tap root/lstItem/2; tap root/frmPlay/lstMap/2
        tap root/btnGenerateAnswer; expect text root/txtEditorState 生成答案成功！
        tap root/btnSaveLevel; expect text root/txtEditorState 关卡1_1保存成功！
        tap root/btnGenerateAllAnswer; expect text root/txtEditorState 生成完毕，0个关卡生成失败！)");
    const auto saved = MazeDashFiles::ReadLevelData(1, 1, MazeDashConfigData::BuiltIn());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, StageFromDiagram({"1.v", "..."}, "RL"));
}

using MazeMoreFlow = AppTest;

// The stage must reach the model whole, although the window is unregistered again and no game
// starts.
TEST_F(MazeMoreFlow, TheSecondMazeKeepsItsStageAndOpensNothing) {
    JoinStage({GameName::MAZE_MORE, GameMode::EASY, 2},
              R"({"width": 3, "height": 2, "endIndex": [5], "IceFloorData": [{"x": 1, "y": 1, "type": 2}]})");
    // The catalogue has no stages of it either, which the jump to it reports.
    Play(
        R"(expect error "@LobbyModel"; expect log "@WindowManager unregister MAZE_MORE"; expect not event game_start)");
    const MazeMoreLevelData& stage = MazeMoreModel::inst().levelData;
    EXPECT_EQ(stage.width, 3);
    EXPECT_EQ(stage.height, 2);
    EXPECT_THAT(stage.endIndex, ElementsAre(5));
    ASSERT_EQ(stage.IceFloorData.size(), 1u);
    EXPECT_EQ(stage.IceFloorData[0].type, 2);
}

} // namespace
} // namespace mirvel::mazedash
