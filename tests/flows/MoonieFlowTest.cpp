/*
 * Drives the MOONIE game by drags, hints and resets and compares the figure's cell with the slides
 * of the stored answer. The fixture reads the open window and its board directly, while the
 * expected cells are worked out from the level in the model. Slides and hints take time, so a test
 * either waits a set time to look in the middle of one or waits until the window is no longer
 * busy.
 */
#include "games/escape_moonie/view/moonie/MooniePlayWindow.h"
#include "progression/model/CharModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"
#include "ui/toolkit/controls/Image.h"

namespace mirvel::moonie {
namespace {

class MoonieFlow : public AppTest {
protected:
    // The window is the parent of the element named MOONIE, so it can be reached only while that
    // element exists.
    const MooniePlayWindow& Window() const { return *player.Get("MOONIE").parent()->As<MooniePlayWindow>(); }
    IVec2 Figure() const { return Window().board().figure(); }
    void AwaitRest() {
        player.WaitUntil([&] { return !Window().isBusy(); }, "the figure to rest");
    }

    // Where the stored answer stands after so many slides.
    static IVec2 AfterSlides(size_t count) {
        // Each slide runs from the last stop to the next one that StopOf finds. A count beyond the
        // answer's slides throws in at().
        const MoonieLevelData& level = MoonieModel::inst().levelData;
        const std::vector<MoveDirection> slides = SlidesOf(level.pathInfo);
        IVec2 cell = level.pathInfo.front();
        for (size_t slide = 0; slide < count; ++slide)
            cell = level.levelData.StopOf(cell, slides.at(slide));
        return cell;
    }
};

TEST_F(MoonieFlow, CellsFitTheirArea) {
    // Nine cells of 72 fill 648 and fourteen of 48.83 fill about 684. Five cells would have room
    // to be larger, but stop at 77.
    EXPECT_EQ(LatticeView::CellSizeFor({9, 9}), 72);
    EXPECT_NEAR(LatticeView::CellSizeFor({6, 14}), 48.83f, 0.01f);
    EXPECT_EQ(LatticeView::CellSizeFor({5, 5}), 77);
}

TEST_F(MoonieFlow, OneDragChainsTheGuidedSlidesAndTheSweepKeepsToTheFloor) {
    Play("join MOONIE EASY 1; drag 320,540 320,440; wait 0.3");
    EXPECT_EQ(Figure(), IVec2(1, 5)) << "the guide asks for right first";
    // A move of 10 does nothing and one of 11 starts the slide. The next 11, upwards, count from
    // where that slide began, without a release.
    Play("press 320,540; move 330,540; wait 0.3");
    EXPECT_EQ(Figure(), IVec2(1, 5));
    Play("move 331,540; wait 0.3; expect sound Moonie/move 1");
    EXPECT_EQ(Figure(), IVec2(5, 5));
    Play("move 331,529; wait 0.3; release");
    EXPECT_EQ(Figure(), IVec2(5, 1));

    Play("back; tap MOONIE/btnReset; wait 0.5; win; expect not shown MOONIE/finger");
    Play("expect playing MOONIE/frmFinish tliuguang");
    // The sweep is masked by an image that mirrors the play area, so its shape follows the floor.
    const auto& mask = player.Get<Image>("MOONIE/frmFinish/imgMask");
    EXPECT_EQ(player.Get<Component>("MOONIE/frmFinish").mask(), &mask);
    EXPECT_EQ(mask.mirrored(), &player.Get("MOONIE/frmPlayArea"));
    Play("expect count MOONIE/frmPlayArea 16");
}

TEST_F(MoonieFlow, EachHintReplaysFiveMoreSlidesAndNothingGetsInMeanwhile) {
    Play("join MOONIE HARD 1; tap MOONIE/comAdTips; tap MOONIE/comAdTips");
    // These taps and the swipes in all four directions fall into the running hint and must be
    // dropped: five moves sound, and one free hint is left.
    Play("wait 0.5; tap MOONIE/comAdTips; tap MOONIE/btnReset");
    for (const char* swipe : {"360,540", "280,540", "320,500", "320,580"})
        Play(fmt::format("press 320,540; move {}; release", swipe));
    Play("wait 2");
    EXPECT_TRUE(Window().isBusy()) << "five pauses take 2.5 s";
    AwaitRest();
    Play("expect sound Moonie/move 5");
    EXPECT_EQ(Figure(), AfterSlides(5));
    EXPECT_EQ(CharModel::inst().FreeTipCnt(), 1);

    Play("tap MOONIE/btnReset; wait 0.5");
    EXPECT_EQ(Window().board().paintedCount(), 1);
    // The five slides already shown are back within half a second; the hint then plays slides six
    // to ten.
    Play("tap MOONIE/comAdTips; wait 0.5");
    EXPECT_EQ(Figure(), AfterSlides(5));
    AwaitRest();
    EXPECT_EQ(Figure(), AfterSlides(10));
}

TEST_F(MoonieFlow, ResetsDrawNewFiguresAndTheThirdOffersTheWheel) {
    Play("join MOONIE EASY 5");
    std::set<int> figures;
    for (int reset = 1; reset <= 8; ++reset) {
        Play("tap MOONIE/btnReset; wait 0.5");
        // The first two resets count nothing; the third brings the count to 3, where it stays.
        EXPECT_EQ(RouletteModel::inst().tryCount(), reset < 3 ? 0 : 3);
        const int figure = player.Get<Component>("MOONIE/player").GetController("imageType")->selectedIndex();
        figures.insert(figure);
        // Only the figure's own cell may have its colour after a reset.
        const auto painted = [&](const Element* cell) {
            return dynamic_cast<const Component*>(cell)->GetChild("image")->color() ==
                   Paint(MoonieModel::inst().allColorLattice[figure]);
        };
        EXPECT_EQ(std::ranges::count_if(player.Get<Component>("MOONIE/frmPlayArea").children(), painted), 1);
    }
    EXPECT_GT(figures.size(), 1u);
}

TEST_F(MoonieFlow, AHintBeyondAShortPathLeavesTheRestToThePlayer) {
    // With no stored path the hint has nothing to replay, and one drag to the right must still end
    // the game.
    JoinStage({GameName::MOONIE, GameMode::EASY, 3}, R"({"levelData":[1,1,1,1, 1,9,2,1, 1,1,1,1, 4],"pathInfo":[]})");
    Play("tap MOONIE/comAdTips; wait 1; drag 320,540 360,540; await event game_end");
}

} // namespace
} // namespace mirvel::moonie
