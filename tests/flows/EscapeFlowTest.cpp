/*
 * Plays the sliding block puzzle on boards drawn as text, with hints, resets and escapes. Blocks
 * are numbered by letter: A, the red one that must leave, is 0, B is 1 and C is 2. Drag returns
 * where a block came to rest, in units of 100 a cell from the board's corner. Hints are searched
 * for while the game goes on, so tests await their arrow, and a gift hint goes through a dialog
 * and an effect first.
 */
#include "progression/model/CharModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"
#include "tests/games/escape_moonie/EscapeBoards.h"
#include "ui/common/bars/UIAdGameTipsCom.h"

namespace mirvel::escape {
namespace {

// The board's corner is at (20, 236), and a cell is 100 wide.
class EscapeFlow : public AppTest {
protected:
    // The exit is the index of a cell on a board 6 wide: 17 is 2 * 6 + 5, the right end of row 2.
    void Join(const std::vector<std::string>& rows, int exit) {
        JoinStage({GameName::ESCAPE, GameMode::EASY, 2}, DrawBoard(rows, exit).ToJson());
    }

    // B must go down three cells; C is out of the way.
    void JoinUsualBoard() { Join({"...B..", "...B..", ".AAB..", "......", "......", "CC...."}, 17); }

    Vec2 Drag(int block, Vec2 by) {
        const Element& view = player.Get(fmt::format("ESCAPE/block{}", block));
        // The grip is the middle of the block's first cell, wherever the block lies now.
        const Vec2 grip = view.LocalToRoot({50, 50});
        player.Drag({grip, grip + by});
        // Lets the block finish snapping before its position is read.
        player.Wait(0.4f);
        return view.position();
    }

    void AskAndAwaitHint() { Play("tap ESCAPE/comAdTips; await shown ESCAPE/imgArrow"); }
    void GiveGiftHint() {
        Play("send FREE_USE_TIP; await top CONFIRM; tap CONFIRM/btnConfirm; await open USE_TIP_EFFECT");
        Play("await not open USE_TIP_EFFECT");
    }
};

TEST_F(EscapeFlow, ABlockSnapsOnPastThirtyFivePercentAndStaysInItsRun) {
    JoinUsualBoard();
    EXPECT_EQ(Drag(2, {35, 0}), Vec2(0, 500));
    EXPECT_EQ(Drag(2, {36, 0}), Vec2(100, 500));
    // The way down is ignored, as this block lies flat. From 100 the 135 make one cell, for the 35
    // left over are not enough for a second.
    EXPECT_EQ(Drag(2, {135, -200}), Vec2(200, 500));
    EXPECT_EQ(Drag(2, {-35, 0}), Vec2(200, 500));
    EXPECT_EQ(Drag(2, {-36, 0}), Vec2(100, 500));
    EXPECT_EQ(RouletteModel::inst().tryCount(), 4);
    // B stands right beside the red block, so it can't move, and that is no try.
    EXPECT_EQ(Drag(0, {300, 0}), Vec2(100, 200));
    EXPECT_EQ(RouletteModel::inst().tryCount(), 4);

    Play("tap ESCAPE/btnReset; expect x ESCAPE/block2 0");
    EXPECT_EQ(RouletteModel::inst().tryCount(), 5);
    // A block two cells long can get no further than 600 - 200 = 400.
    EXPECT_EQ(Drag(2, {480, 0}), Vec2(400, 500));
    Play("back; wait 0.5; expect top ESCAPE");
}

TEST_F(EscapeFlow, TheRedBlockEscapesMidDragButOnlyTowardsTheExit) {
    JoinUsualBoard();
    // Opens the red block's row. The move to the left that follows leaves the way free but must
    // not count as an escape.
    Drag(1, {0, 300});
    EXPECT_EQ(Drag(0, {-100, 0}), Vec2(0, 200));
    Play("expect not event game_end; expect not enabled ESCAPE/comAdTips");
    // The red block is now at (0, 200), so its first cell has its middle at (20 + 50, 236 + 200 +
    // 50) = (70, 486). Ten units towards the exit are enough, far less than a snap needs.
    Play("press 70,486; move 80,486; expect event game_end 1; expect sound Escape/escape; wait 0.9");
    // The board is 600 wide, so at 700 the block has left it while the finger is still down.
    Play("expect x ESCAPE/block0 700; release; await open FINISH");
}

TEST_F(EscapeFlow, AHintIsChargedOnSuccessAndLeadsOneBlock) {
    JoinUsualBoard();
    Play("gold 100; tap ESCAPE/comAdTips; expect shown ESCAPE/frmSolving; expect not touchable ESCAPE/block1");
    EXPECT_EQ(CharModel::inst().FreeTipCnt(), 0);
    // A gift hint that comes meanwhile is turned away, and the hint that was asked for is still charged.
    player.Get<UI::Common::UIAdGameTipsCom>("ESCAPE/comAdTips").calleeDelayInvoke([] {});
    Play("await not shown ESCAPE/frmSolving");
    EXPECT_EQ(CharModel::inst().FreeTipCnt(), 1);
    // The ghost stands where B has to go, three cells down.
    Play("expect alpha ESCAPE/ghost/comEscaper 0.4; expect y ESCAPE/ghost 300");
    Play("expect not enabled ESCAPE/btnReset; expect not enabled ESCAPE/comAdTips");

    // While the hint leads B, another block can't be moved.
    EXPECT_EQ(Drag(2, {100, 0}), Vec2(0, 500));
    // One cell of three: the arrow stays until the block has reached the ghost.
    Drag(1, {0, 100});
    Play("expect page ESCAPE/comArrow ctrlDirection down");
    Drag(1, {0, 200});
    Play("expect not shown ESCAPE/imgArrow; expect enabled ESCAPE/btnReset");
    EXPECT_EQ(Drag(2, {100, 0}), Vec2(100, 500));
}

TEST_F(EscapeFlow, OvershootingReversesTheArrow) {
    Join({"...B..", "AA.B..", "......", "......", "......", "......"}, 11);
    AskAndAwaitHint();
    // Two cells down would already clear the red block's row. At four cells B is at the lower
    // edge, so the arrow has to lead back up.
    Drag(1, {0, 400});
    Play("expect shown ESCAPE/imgArrow; expect page ESCAPE/comArrow ctrlDirection up");
}

TEST_F(EscapeFlow, AHopelessBoardCostsNothingAndLeavingMidSearchIsHarmless) {
    // B lies flat in the exit row and can't get out of the way. The other blocks slide freely,
    // which gives the search more positions to go through.
    Join({"AA..BB", "CC....", "DD....", "EE....", "FF....", "......"}, 5);
    Play("tap ESCAPE/comAdTips; await top CONFIRM; tap CONFIRM/btnConfirm; await touchable ESCAPE/block0");
    EXPECT_EQ(CharModel::inst().FreeTipCnt(), 0);
    Play("expect log \"solve use\" 1; tap ESCAPE/comAdTips; wait 0.1; expect shown ESCAPE/frmSolving");
    // Joins the stage again while the search runs. Two seconds later it must have neither opened a
    // dialog nor logged its end.
    Play("join ESCAPE EASY 2; wait 2; expect top ESCAPE; expect not log \"solve use\"");
}

TEST_F(EscapeFlow, AGiftHintOnAnOpenBoardLeavesTheFrameAlive) {
    JoinUsualBoard();
    // With the way already open there is no block to lead, so the gift must end without leaving
    // the solving frame over the board.
    Drag(1, {0, 300});
    GiveGiftHint();
    Play("wait 0.5; expect not shown ESCAPE/frmSolving; expect touchable ESCAPE/block0");
    // The reset closes the way again, and now the same gift leads to an arrow.
    Play("tap ESCAPE/btnReset");
    GiveGiftHint();
    Play("await shown ESCAPE/imgArrow");
}

TEST_F(EscapeFlow, TheFirstStageGuidesItselfForFree) {
    Play("join ESCAPE EASY 1; expect not shown ESCAPE/frmSolving; await shown ESCAPE/imgFinger");
    Drag(1, {0, 100});
    // After the first move the guide goes on by itself to the next block, and the rest is played
    // by following the hints. None of it counts as a tip.
    Play("expect x ESCAPE/ghost 400; expect page ESCAPE/comArrow ctrlDirection right; win hints");
    EXPECT_EQ(CharModel::inst().FreeTipCnt(), 0);
}

} // namespace
} // namespace mirvel::escape
