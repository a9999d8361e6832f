/*
 * Plays the two path puzzles and the level editor through their windows. PathFlow turns lists of
 * cells into finger movements and reads the drawn cells back from the model; SnakeFlow and
 * LineFlow name the game, window and model it works on. The board of TwelveCellLine is 4 wide and
 * 3 high, and its one black path runs 0 to 3, back from 7 to 4, then 8 to 11. The editor test
 * needs no stage and starts its own scene.
 */
#include "framework/editing/EditorFiles.h"
#include "games/colorfill/model/ColorFillModel.h"
#include "games/colorfill/model/FillOneLineModel.h"
#include "games/colorfill/model/stage/LevelFormat.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"
#include "tests/games/colorfill/TestLevels.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/TextField.h"

namespace mirvel::colorfill {
namespace {

using enum ColorType;
using testing::ElementsAre;
using testing::EndsWith;

// Join comes first in a test, since cells can be located only once the window shows them. Lists of
// cells need just the corners of a path: {0, 3} also passes over 1 and 2.
class PathFlow : public AppTest {
protected:
    PathFlow(GameName game, WindowId window, const PathModel& model) : _game(game), _window(window), _model(model) {}

    void Join(const LevelData& level) {
        JoinStage({_game, GameMode::EASY, 3}, ToJson(level));
        player.Wait(0.9f);
    }

    std::string Cell(int index) const { return fmt::format("{}/ListGrid/{}", _window, index); }
    Vec2 At(int index) const { return player.Locate(Cell(index)); }
    std::vector<int> Drawn(ColorType colour) const { return DrawnCells(_model, colour); }

    // Leaves the finger down on the last cell.
    void Hold(std::initializer_list<int> cells) {
        player.Press(At(*cells.begin()));
        for (const int cell : cells)
            player.SlideTo(At(cell), SLOW_STRIDE);
        // Gives the drawing time to catch up with the finger before a test looks at it.
        player.Wait(0.1f);
    }

    void Drag(std::initializer_list<int> cells) {
        Hold(cells);
        player.Release();
    }

private:
    static constexpr float SLOW_STRIDE = 20;

    GameName _game;
    WindowId _window;
    const PathModel& _model;
};

class SnakeFlow : public PathFlow {
protected:
    SnakeFlow() : PathFlow(GameName::COLOR_FILL, WindowId::COLORFILL_MAIN, ColorFillModel::inst()) {}

    std::string MarkOn(int cell) const { return player.Get<Image>(Cell(cell) + "/icon_state").url(); }
};

class LineFlow : public PathFlow {
protected:
    LineFlow() : PathFlow(GameName::FILL_ONE_LINE, WindowId::FILL_ONE_LINE, FillOneLineModel::inst()) {}

    // Counts all black cells after the hint, including those drawn by hand and the one shown from
    // the start.
    size_t LengthAfterHint() {
        Play("tap FILL_ONE_LINE/comAdTips; wait 0.2");
        return Drawn(BLACK).size();
    }
};

// Keeps the reset count of the last game_end and ignores everything else. The event must carry
// values with a whole number under that name.
struct ResetReport : AnalyticsBackEnd {
    void OnEvent(const std::string& name, const std::optional<ServiceValues>& values) override {
        if (name == "game_end")
            resets = std::get<int64_t>(*values->Find("reset_count"));
    }
    void OnLevelStart(const std::string&) override {}
    void OnLevelFinish(const std::string&) override {}

    // Stays empty until a game_end comes, so comparing it with a number also proves that the event
    // was sent.
    std::optional<int64_t> resets;
};

TEST_F(SnakeFlow, TouchingTheMiddleCutsBackCellByCellWhateverTheFingerDoesMeanwhile) {
    Join(TwelveCellLine());
    // Draws nine cells: 0 to 3, 7 to 4, and 8.
    Drag({0, 3, 7, 4, 8});
    player.Press(At(7));
    // The finger leaves at once for a cell that is about to be cut, which must not change where
    // the cut ends.
    player.MoveTo(At(4));
    std::set<size_t> lengths;
    // Looks at the path before each step, so the lengths on the way from 9 down to 5 are caught. A
    // cut done in one go would miss 8, 7 and 6.
    for (int frame = 0; frame < 6; ++frame, player.Step())
        lengths.insert(Drawn(BLACK).size());
    EXPECT_THAT(lengths, testing::IsSupersetOf({8, 7, 6}));
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0, 1, 2, 3, 7));
    // One sound for each of the 9 - 5 = 4 cells taken away.
    Play("expect sound colorfill/clear 4");
}

TEST_F(SnakeFlow, ADiagonalDragPaintsAnLAndATouchOnAnEmptyCellNothing) {
    Join(TwelveCellLine());
    player.Press(At(0));
    // The finger jumps in one move from 0 to 5, which touch only at a corner, so the path has to
    // fill in cell 4.
    player.MoveTo(At(5) + Vec2(0, 10));
    Play("wait 0.1; release");
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0, 4, 5));

    // The finger is up again before this cut-back ends.
    player.Tap(At(0));
    player.Wait(0.2f);
    // Cell 1 lies next to the head at 0, but a stroke has to begin on the path to extend it.
    Drag({1});
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0));
}

TEST_F(SnakeFlow, SteppingBackIsOneWheelTryPerTouchAndAResetAnother) {
    Join(TwelveCellLine());
    // The finger goes back over two cells, 3 to 2 to 1, and still makes one try.
    Drag({0, 3, 1});
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0, 1));
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
    // The second touch is the second try, and the reset below is the third.
    Drag({1, 2, 1});
    Play(R"(
        tap COLORFILL_MAIN/btnReset
        wait 0.9; expect not touchable COLORFILL_MAIN/btnReset
        wait 0.2; expect touchable COLORFILL_MAIN/btnReset
    )");
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0));
    EXPECT_EQ(RouletteModel::inst().tryCount(), 3);
}

TEST_F(SnakeFlow, AResetCountsTwiceAndHomeLeadsToTheLobby) {
    Join(TwelveCellLine());
    ResetReport report;
    // Has to be in place before the last cell is filled, because the count arrives with game_end.
    ThirdSDK::inst().SetAnalyticsBackEnd(&report);
    Play("tap COLORFILL_MAIN/btnReset; wait 1.1");
    // Fills all twelve cells and so ends the game. The single tap on reset is reported as 2.
    Drag({0, 3, 7, 4, 8, 11});
    EXPECT_EQ(report.resets, 2);
    Play("join COLOR_FILL EASY 3; tap COLORFILL_MAIN/btnHome; await windows LOBBY");
}

TEST_F(SnakeFlow, LockPicturesFollowTheKeys) {
    Join(TwoKeysAndALock());
    EXPECT_THAT(MarkOn(2), EndsWith("icon_lock1"));
    // These two strokes reach the keys, which opens the lock on cell 2. The blue path can then run
    // over it to cell 3, and the picture changes again.
    Drag({4, 7});
    Drag({8, 9});
    EXPECT_THAT(MarkOn(2), EndsWith("jies-zt1"));
    Drag({0, 3});
    EXPECT_THAT(MarkOn(2), EndsWith("jies-zt2"));
    // Cuts the path 4 to 7 back to 4 and 5, which gives up a key. The lock closes, and the blue
    // path loses all from the lock on, keeping 0 and 1.
    Drag({5});
    EXPECT_THAT(MarkOn(2), EndsWith("icon_lock1"));
    EXPECT_THAT(Drawn(BLUE), ElementsAre(0, 1));
}

TEST_F(SnakeFlow, AHeadCountsDownExceptOnAnArrowAndALimitIsFaint) {
    LevelData level = TwelveCellLine();
    level.lstArrowList = {{{2, ArrowType::RIGHT}}};
    level.lstLimitNumList = {{8}};
    Join(level);
    Drag({0, 1});
    // The head on cell 1 shows what is left, 12 - 2 = 10. Cell 8 is the ninth of the path and
    // shows 12 - 9 = 3, faintly, before the path gets there.
    Play(R"(
        expect text COLORFILL_MAIN/ListGrid/1/lblCount 10; expect not shown COLORFILL_MAIN/ListGrid/0/lblCount
        expect text COLORFILL_MAIN/ListGrid/8/lblCount 3; expect alpha COLORFILL_MAIN/ListGrid/8/lblCount 0.25
    )");
    // The head now stands on the arrow, where no count is shown.
    Drag({1, 2});
    Play("expect not shown COLORFILL_MAIN/ListGrid/2/lblCount");
}

TEST_F(SnakeFlow, TheWinPulsesAndTenSnakesAreSeenToBlink) {
    Play("join COLOR_FILL ELITE2 40; win");
    const PathModel& model = ColorFillModel::inst();
    const int head = DrawnCells(model, RED).back();
    // The waits add up to 0.3 seconds after the win, when the board has grown by a tenth from its
    // usual scale of 0.5. By 0.65 seconds it is back.
    Play(fmt::format("wait 0.12; expect shown {}/icon_effect; wait 0.18", Cell(head)));
    EXPECT_NEAR(player.Get("COLORFILL_MAIN/ListGrid").scale().x, 0.5f * 1.1f, 0.005f);
    Play(fmt::format("wait 0.35; expect scale COLORFILL_MAIN/ListGrid 0.5; expect not shown {}/icon_effect",
                     Cell(head)));
    Play("expect not touchable COLORFILL_MAIN/ListGrid");
}

TEST_F(SnakeFlow, AMenuPausesTheFingerAndAnIdleSnakeBlinksAfterIt) {
    Join(TwelveCellLine());
    Play("send MENU_OPEN");
    // With the menu open the stroke is ignored, and the path keeps its first cell.
    Drag({0, 2});
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0));
    Play("wait 3; send MENU_CLOSE; wait 0.2; expect shown COLORFILL_MAIN/ListGrid/0/icon_effect");
    Drag({0, 2});
    EXPECT_THAT(Drawn(BLACK), ElementsAre(0, 1, 2));
}

TEST_F(LineFlow, HintsRevealFiveCellsAtATimeAlsoAcrossAReset) {
    Join(TwelveCellLine());
    // The first cell is there from the start: 1 + 5 = 6. After the reset the next hint shows the
    // old five and five more, 11, and the third has one cell left to add.
    EXPECT_EQ(LengthAfterHint(), 6u);
    Play("tap FILL_ONE_LINE/btnReset");
    EXPECT_EQ(LengthAfterHint(), 11u);
    Play("expect not event game_end");
    EXPECT_EQ(LengthAfterHint(), 12u);
    Play("expect event game_end 1");
}

TEST_F(LineFlow, AfterEightRightCellsTheFirstHintWins) {
    Join(TwelveCellLine());
    // Eight cells are right and four remain, fewer than the five of one hint, so a single hint
    // fills the board.
    Drag({0, 3, 7, 4});
    EXPECT_EQ(LengthAfterHint(), 12u);
    Play("expect event game_end 1");
}

TEST_F(LineFlow, AHintWithNothingLeftToShowGivesTheBoardBackAtOnce) {
    Join(LevelOfPaths(2, 2, {{BLACK, {0, 1}}, {RED, {2, 3}}}));
    // The length is of no interest here: this hint uses up what there is to show, so that the next
    // one finds nothing. No wait follows that tap, so the board must be free at once.
    LengthAfterHint();
    Play("tap FILL_ONE_LINE/comAdTips; expect touchable FILL_ONE_LINE/ListGrid");
}

using SnakeEditorFlow = AppTest;

TEST_F(SnakeEditorFlow, ASnakeLevelIsPaintedCheckedAndSaved) {
    // Cutting a column and setting two rows leaves 3 by 2 cells. Red then covers 0 to 2, and a red
    // cell at 4 does not touch 2, so saving is refused. The green stroke from 5 to 4 paints over
    // that cell and makes the level valid. The errors are expected by name because TearDown
    // accepts no others.
    Play(R"(
        launch scene ColorFillEditor
        tap COLORFILL_EDIT/BtnSave
        fill COLORFILL_EDIT/lblLevel seven; tap COLORFILL_EDIT/BtnLoad; expect error seven
        fill COLORFILL_EDIT/lblLevel 99; tap COLORFILL_EDIT/BtnLoad; expect count COLORFILL_EDIT/ListGrid 9
        fill COLORFILL_EDIT/lblLevel 3; tap COLORFILL_EDIT/BtnLoad; expect count COLORFILL_EDIT/ListGrid 16
        tap COLORFILL_EDIT/btnLastCol; fill COLORFILL_EDIT/lblRowCount 2; tap COLORFILL_EDIT/BtnLoad

        tap COLORFILL_EDIT/BtnColorRed; drag COLORFILL_EDIT/ListGrid/0 COLORFILL_EDIT/ListGrid/2
        tap COLORFILL_EDIT/ListGrid/4; tap COLORFILL_EDIT/BtnSave
        expect text COLORFILL_EDIT/lblSaveTip "关卡数据错误!  Error : 颜色格子不连续"

        tap COLORFILL_EDIT/BtnColorGreen1; drag COLORFILL_EDIT/ListGrid/5 COLORFILL_EDIT/ListGrid/4
        tap COLORFILL_EDIT/btnLock; tap COLORFILL_EDIT/ListGrid/3
        tap COLORFILL_EDIT/btnArrowRight; tap COLORFILL_EDIT/ListGrid/1
        date 2025-03-11 09:05; tap COLORFILL_EDIT/BtnSave
    )");
    const TextField& tip = player.Get<TextField>("COLORFILL_EDIT/lblSaveTip");
    // The parts of the time have no leading zeros: 09:05 becomes 9:5:0.
    EXPECT_EQ(tip.text(), "保存关卡1-3    ( 9:5:0 )");
    // Saving before anything was loaded wrote nothing.
    EXPECT_FALSE(EditorFiles::Read("Assets/Resources/bundle/ColorFill/0_0.json"));
    const Result<LevelData> saved = ParseLevel(*EditorFiles::Read("Assets/Resources/bundle/ColorFill/1_3.json"), 1, 3);
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved->lstGridData, LevelOfPaths(3, 2, {{RED, {0, 1, 2}}, {GREEN1, {5, 4}}}).lstGridData);
    EXPECT_THAT(*saved->lstArrowList, ElementsAre(Arrow{1, ArrowType::RIGHT}));

    // A file in the folder's place makes the write fail.
    EditorFiles::root /= "Assets/Resources/bundle/ColorFill/1_3.json";
    Play("tap COLORFILL_EDIT/BtnSave; expect error 1_3.json");
    EXPECT_THAT(tip.text(), testing::Not(testing::HasSubstr("保存关卡")));
}

} // namespace
} // namespace mirvel::colorfill
