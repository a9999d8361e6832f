/*
 * Plays folding-block boards in the running app with touches on the screen and checks the recorded
 * operations, the angles of the slabs and the state after undo, hint, win and leaving. Every test
 * first joins a stage drawn as rows of letters, because the board is looked up in the scene and
 * dereferenced at once. Cells become touch points through the camera, and the rows are listed from
 * the top while a cell's y counts up from the bottom row.
 */
#include "engine/graphics/Renderer.h"
#include "engine/scene/Camera.h"
#include "games/grid_puzzles/view/BlockBoard.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"

namespace mirvel::grid_puzzles {
namespace {

using enum Direction;
using testing::ElementsAre;
using testing::FieldsAre;

// On the screen, with y down.
constexpr Vec2 SWIPE_RIGHT{30, 0};
constexpr Vec2 SWIPE_LEFT{-30, 0};
constexpr Vec2 SWIPE_UP{0, -30};

class FoldingFlow : public AppTest {
protected:
    void Join(const std::vector<std::string>& rows) {
        JoinStage({GameName::FOLDING_BLOCKS, GameMode::EASY, 5}, SketchLevel(rows).ToJson());
    }

    static BlockBoard& Board() { return *SceneObject::FindOfType<BlockBoard>(); }
    static Vec2 OnScreen(Cell cell) { return Screen::FlipY(Camera::main()->WorldToScreen(Board().PositionOf(cell))); }

    void Swipe(Cell cell, Vec2 by) {
        // Rounding to whole pixels keeps the offset exact, so that 24 and 25 pixels fall on
        // different sides of the threshold.
        const Vec2 from = glm::round(OnScreen(cell));
        player.Press(from);
        player.MoveTo(from + by);
        player.Release();
    }

    // A slab at rest has the angle 0 and is left out, so an empty list means that nothing is
    // turning.
    static std::vector<float> TurnedAngles() {
        std::vector<float> angles;
        for (const Slab* slab : Board().object().GetAllInChildren<Slab>()) {
            if (slab->hinge.degrees != 0)
                angles.push_back(slab->hinge.degrees);
        }
        return angles;
    }

    const FoldingBlocksGameModel& model = FoldingBlocksGameModel::inst();
};

TEST_F(FoldingFlow, ASwipeNeeds25PixelsTiesGoHorizontalAndATouchFoldsOnce) {
    Join({"aaaa", "Aaaa"});
    Swipe({0, 0}, {24, -24});
    // Cell {1, 0} holds no block yet, so even 30 pixels fold nothing here.
    Swipe({1, 0}, SWIPE_UP);
    EXPECT_TRUE(model.lstOperation.empty());
    Swipe({0, 0}, {25, -25});
    // One touch goes up a cell and then on to the right; the second leg must not add a fold to the
    // UP.
    player.Drag({OnScreen({0, 0}), OnScreen({0, 1}), OnScreen({3, 1})});
    EXPECT_THAT(model.lstOperation, ElementsAre(FieldsAre(0, RIGHT), FieldsAre(0, UP)));

    Play("wait 0.6; open SETTING; wait 0.6");
    Swipe({0, 0}, SWIPE_RIGHT);
    EXPECT_EQ(model.lstOperation.size(), 2U) << "a window lay over the board";
}

TEST_F(FoldingFlow, ARefusedFoldSwingsBackAndUndoTurnsBackwards) {
    Join({"Aaaa"});
    Swipe({0, 0}, SWIPE_LEFT);
    float widest = 0;
    int frames = 0;
    // Counts frames until the slab is back at 0. Had the swipe started no turn, the loop would not
    // run and both checks below would fail.
    for (; !TurnedAngles().empty(); ++frames, player.Step())
        widest = std::max(widest, TurnedAngles().front());
    EXPECT_NEAR(widest, 120, 6);
    EXPECT_NEAR(frames, 29, 2);
    EXPECT_TRUE(model.lstOperation.empty());

    Swipe({0, 0}, SWIPE_RIGHT);
    Play("expect sound FoldingBlocks/fold; tap FOLDING_BLOCKS_GAME/btnUndo; wait 0.1");
    const float early = TurnedAngles().at(0);
    Play("wait 0.2");
    // The undo turns through negative angles that grow in size, from the reading at 0.1 s to the
    // one at 0.3 s.
    EXPECT_TRUE(early < 0 && TurnedAngles().at(0) < early);
    Play("wait 0.3");
    EXPECT_EQ(Board().BlockAt({1, 0}), nullptr);
}

TEST_F(FoldingFlow, AHintMarksAndLocksItsColourAndLeavesNothingToReset) {
    Join({"AaBb"});
    Swipe({2, 0}, SWIPE_LEFT);
    ASSERT_EQ(model.lstOperation.size(), 1U);
    Play("tap FOLDING_BLOCKS_GAME/comAdTips");
    EXPECT_TRUE(Board().BlockAt({1, 0})->object().Find("Tip")->activeSelf());
    EXPECT_FALSE(Board().BlockAt({2, 0})->object().Find("Tip")->activeSelf());
    Swipe({1, 0}, SWIPE_UP);
    EXPECT_TRUE(TurnedAngles().empty());
    Play("tap FOLDING_BLOCKS_GAME/btnReset; tap FOLDING_BLOCKS_GAME/btnUndo");
    EXPECT_EQ(RouletteModel::inst().tryCount(), 0);
}

TEST_F(FoldingFlow, AButtonPressedDuringTheWinningFoldOnlyLandsIt) {
    // The hint button comes three times because a player has three free hints; if these taps were
    // charged, the button would no longer show its free state at the end.
    for (const char* button : {"btnUndo", "btnReset", "comAdTips", "comAdTips", "comAdTips"}) {
        Join({"Aa"});
        Swipe({0, 0}, SWIPE_RIGHT);
        Play(fmt::format("expect not event game_end; tap FOLDING_BLOCKS_GAME/{}; wait 0.8", button));
        Play("expect event game_end 1; expect not touchable FOLDING_BLOCKS_GAME/btnHome");
        EXPECT_TRUE(model.CheckGameComplete());
        EXPECT_EQ(RouletteModel::inst().tryCount(), 0);
    }
    Join({"Aa"});
    Play("expect page FOLDING_BLOCKS_GAME/comAdTips ctrlState free");
}

TEST_F(FoldingFlow, TheWaveOfTheWinStartsAtTheTopLeft) {
    Join({"Aaa", "aaa", "aaa", "aaa", "aaa", "aaa", "aaa", "aaa", "aaa"});
    EXPECT_FLOAT_EQ(Board().gridSize(), 0.83f);
    Play("tap FOLDING_BLOCKS_GAME/comAdTips");
    const auto framesUntilRising = [&](Cell cell) {
        return FramesUntil([&] { return Board().BlockAt(cell)->object().localPosition != Board().PositionOf(cell); });
    };
    EXPECT_LE(framesUntilRising({0, 8}), 1);
    // From {0, 8} to {2, 0} lie 2 columns and 8 rows, so 10 diagonals at 3 frames each make 30
    // frames.
    EXPECT_NEAR(framesUntilRising({2, 0}), 30, 2); // Ten diagonals.
}

TEST_F(FoldingFlow, LeavingInMidAnimationLeavesNothingBehind) {
    Join({"Aaaa"});
    const size_t roots = SceneObject::Roots().size();
    Swipe({0, 0}, SWIPE_RIGHT);
    Play("tap FOLDING_BLOCKS_GAME/btnReset");
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
    Join({"Aa"});
    Swipe({0, 0}, SWIPE_RIGHT);
    // The winning fold is still turning here, and its win must not arrive in the new stage.
    Join({"Aaaa"});
    Play("wait 1; expect not event game_end");
    EXPECT_EQ(SceneObject::Roots().size(), roots);
    Play("tap FOLDING_BLOCKS_GAME/btnHome; await top LOBBY");
    EXPECT_EQ(SceneObject::FindOfType<Slab>(), nullptr);
}

TEST_F(FoldingFlow, AnOpenBoardNeitherShowsNorFoldsBehindTheRiddles) {
    Join({"Aaaa"});
    const Vec2 block = OnScreen({0, 0});
    Play("tap BackCanvas/Back; tap FrontPage/Page/Riddles; wait 1");
    Renderer renderer(Screen::SIZE);
    // The first picture is the one that the second is compared with.
    renderer.Render();
    Board().object().SetActive(false);
    EXPECT_FALSE(renderer.Render()) << "hiding the board changed the picture";

    // The board must be active again, or the swipe would prove nothing.
    Board().object().SetActive(true);
    player.Drag({block, block + SWIPE_RIGHT});
    EXPECT_TRUE(model.lstOperation.empty());
}

} // namespace
} // namespace mirvel::grid_puzzles
