/*
 * Plays the block puzzle through its window and checks the model behind it. JoinCells sets up a
 * tiny board, Drop drags a shape, and dicPlacedShape then maps each placed shape to the index of
 * its cell, counted row by row. A scale of 0.4 shows that a shape lies in the tray, and 1 that it
 * lies on the board.
 */
#include "games/tangram_block/model/block/BlockModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"
#include "ui/toolkit/controls/Image.h"

namespace mirvel::block {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class BlockFlow : public AppTest {
protected:
    // Three single cells for the top row of a board that is 3 wide and 9 high.
    void JoinCells(int stage) {
        const BlockLevelData level{.mapWidth = 3,
                                   .mapHeight = 9,
                                   .lstMapGrid = std::vector(27, BlockMapGridState::CAN_PLACE),
                                   .lstShape = {{1, 1, {1}, 0}, {1, 1, {1}, 1}, {1, 1, {1}, 2}}};
        JoinStage({GameName::BLOCK, GameMode::EASY, stage}, level.ToJson());
    }

    // Drags a shape, from wherever it is, until it hangs over a cell.
    void Drop(int shape, Vec2 cell) {
        // Cells are 60 wide, and a dragged shape hangs above the finger. For cell (1, 5) the
        // finger goes to (1.5, 7) * 60 = (90, 420) from the corner of the map.
        const Vec2 finger = player.Get("BLOCK_RECT/gpMapArea").position() + (cell + Vec2(0.5f, 2)) * 60.0f;
        player.Drag({player.Locate(fmt::format("BLOCK_RECT/shape{}", shape)), finger});
        player.Wait(0.15f);
    }

    BlockModel& model = BlockModel::inst();
};

TEST_F(BlockFlow, AShapeOverTheTrayReturnsThoughAPlaceIsInReach) {
    JoinCells(2);
    // The last row is 8, yet a shape at 9.4 still snaps to it: 8 * 3 + 1 = 25. At 9.6 it goes back
    // to the tray.
    Drop(0, {1, 9.4f});
    EXPECT_THAT(model.dicPlacedShape, ElementsAre(Pair(0, 25)));
    Drop(0, {1, 9.6f});
    EXPECT_THAT(model.dicPlacedShape, IsEmpty());
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
    Play("expect scale BLOCK_RECT/shape0 0.4");
}

TEST_F(BlockFlow, AHintEvictsAndARestartKeepsItWhereverItLies) {
    JoinCells(2);
    // Shape 2 takes the cell that belongs to shape 0, so the first hint has to send it back to the
    // tray.
    Drop(2, {0, 0});
    Play("tap BLOCK_RECT/comAdTips; expect shown BLOCK_RECT/shape0/imgTip; expect scale BLOCK_RECT/shape2 0.4");
    Play("tap BLOCK_RECT/comAdTips");
    // The second hint has placed shape 1; it is now moved to 5 * 3 + 1 = 16. The restart must
    // leave it there and not return it to the hinted cell.
    Drop(1, {1, 5});
    EXPECT_THAT(model.dicPlacedShape, ElementsAre(Pair(0, 0), Pair(1, 16)));
    Play("tap BLOCK_RECT/btnReset; expect not shown BLOCK_RECT/shape1/imgTip; expect scale BLOCK_RECT/shape1 1");
    EXPECT_THAT(model.dicPlacedShape, ElementsAre(Pair(0, 0), Pair(1, 16)));
}

TEST_F(BlockFlow, TheGuideLoopsAcceptsOnlyItsOwnMoveAndEndsWithTheLastShape) {
    JoinCells(1);
    const Vec2 start = player.Get("BLOCK_RECT/finger").position();
    // The hand has to reach the far stop first and then its start again, which proves one full
    // loop.
    for (const Vec2 stop : {player.Get("BLOCK_RECT/shadow").position() + Vec2(10, 5), start})
        player.WaitUntil([&] { return player.Get("BLOCK_RECT/finger").position() == stop; }, "the hand");

    // Shape 1 is out of turn even on its own cell, and shape 0 is then dropped in the wrong place.
    // The guide refuses both.
    Drop(1, {1, 0});
    Drop(0, {0, 5});
    EXPECT_THAT(model.dicPlacedShape, IsEmpty());
    // One cell off each way is near enough: the shape snaps to cell 0.
    Drop(0, {1, 1});
    EXPECT_THAT(model.dicPlacedShape, ElementsAre(Pair(0, 0)));
    player.Wait(0.95f);
    EXPECT_GT(player.Get("BLOCK_RECT/shadow").alpha(), 0.9f);

    Drop(1, {1, 0});
    Drop(2, {2, 0});
    Play("expect event game_end 1; expect not shown BLOCK_RECT/finger; expect not shown BLOCK_RECT/shadow");
    // The shadow is hidden by now, so a flash that goes on would show only as a changing alpha.
    const float alpha = player.Get("BLOCK_RECT/shadow").alpha();
    player.Wait(0.3f);
    EXPECT_EQ(player.Get("BLOCK_RECT/shadow").alpha(), alpha) << "a flash is still running";
}

TEST_F(BlockFlow, TheShippedLessonIsWonByLettingGoWhereTheHandStops) {
    Play("join BLOCK EASY 1");
    for (int shape = 0; shape < model.levelData.shapeCount(); ++shape) {
        // The shadow is located anew for each shape, because the guide moves it on after a
        // placement.
        player.Drag({player.Locate(fmt::format("BLOCK_RECT/shape{}", shape)), player.Locate("BLOCK_RECT/shadow")});
        player.Wait(0.15f);
    }
    Play("expect event game_end 1; wait 0.1; expect playing BLOCK_RECT/frmFinish tliuguang");
    // The light sweeps over the shapes alone, not the board beneath them.
    const auto& mask = player.Get<Image>("BLOCK_RECT/frmFinish/imgMask");
    EXPECT_EQ(player.Get<Component>("BLOCK_RECT/frmFinish").mask(), &mask);
    EXPECT_EQ(mask.mirrored(), &player.Get("BLOCK_RECT/frmShapesLayer"));
}

} // namespace
} // namespace mirvel::block
