/*
 * Draws lines on a board of five columns by touching its cells and checks what appears: the
 * entrance of the board, bridges, cut lines, hints and the win. Cells are found by their index in
 * the window, counted row by row, so the neighbour below is 5 further on. A last test writes a
 * stage through the editor's files.
 */
#include "framework/editing/EditorFiles.h"
#include "games/line_connect/FlowIOManager.h"
#include "games/line_connect/model/flow/FlowFormat.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"
#include "tests/games/line_connect/FlowTestStage.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::line_connect {
namespace {

class LineConnectFlow : public AppTest {
protected:
    void JoinBridgeStage() { JoinStage({GameName::FLOW, GameMode::EASY, 2}, ToJson(BridgeStage())); }

    static std::string Cell(int index) { return fmt::format("FLOW_RECT/grid{}", index); }

    // One cell a frame, however far apart they are.
    void Press(const std::vector<int>& cells) {
        player.Press(player.Locate(Cell(cells.front())));
        for (const int cell : cells)
            player.MoveTo(player.Locate(Cell(cell)));
    }

    void Drag(const std::vector<int>& cells) {
        Press(cells);
        player.Release();
    }

    bool Shows(int cell, std::string_view layer) {
        return player.Get(fmt::format("{}/{}", Cell(cell), layer)).IsShown();
    }
};

TEST_F(LineConnectFlow, LinesAppearOneByOneAndTheButtonsWaitForThem) {
    JoinBridgeStage();
    FramesUntil([] { return drive::FindElement(Cell(5)); });
    // The first cells of two neighbouring rows appear about 3 frames apart.
    EXPECT_NEAR(FramesUntil([] { return drive::FindElement(Cell(10)); }), 3, 1);
    // Pressed while the board is still appearing, the buttons must neither count a try nor draw a
    // hint.
    Play("poke FLOW_RECT/btnReset; poke FLOW_RECT/comAdTips; expect not touchable FLOW_RECT/frmPlay; wait 0.5");

    EXPECT_EQ(RouletteModel::inst().tryCount(), 0);
    EXPECT_FALSE(Shows(11, "frmLine"));
    EXPECT_EQ(drive::FindElement(Cell(3)), nullptr);
}

TEST_F(LineConnectFlow, ABridgeShowsBothColoursAndACutShowsUntilTheFingerBacksOff) {
    JoinBridgeStage();
    player.Wait(1);
    // The finger jumps from 10 to 13 in one move, so the line has to fill 11 and 12 itself. The
    // second drag crosses it at 12, the bridge.
    Drag({10, 13});
    Drag({2, 17});
    Play("expect sound link_complete 1; expect page FLOW_RECT/grid12/frmLine2 ctrlLineType RectBridge");
    EXPECT_TRUE(Shows(BRIDGE, "frmLine") && Shows(BRIDGE, "frmLine2"));

    // The finger stays down: the new line cuts the first one at 11, and stepping back to 6
    // restores it as far as 13.
    Press({0, 1, 6, 11});
    Play("expect sound cut_other_line 1");
    EXPECT_FALSE(Shows(13, "frmLine"));
    player.MoveTo(player.Locate(Cell(6)));
    EXPECT_TRUE(Shows(13, "frmLine"));
}

TEST_F(LineConnectFlow, AnIdleHintIsFreeAndAWonBoardIsLeftAlone) {
    JoinBridgeStage();
    Play("gold 0; wait 1");
    for (const std::vector<int>& cells : {std::vector{10, 14}, {2, 24}, {0, 1, 6, 5}, {15, 20}})
        Drag(cells);
    // Four taps are one more than the three free hints, so charging for them would show on the
    // button.
    for (int tap = 0; tap < 4; ++tap)
        Play("tap FLOW_RECT/comAdTips");
    Play("expect index FLOW_RECT/comAdTips ctrlState 1");

    Drag({15, 16, 21});
    // The cell is captured by value because the returned function outlives the parameter.
    const auto waves = [&](int cell) { return [&, cell] { return player.Get(Cell(cell) + "/face").scale().x > 1; }; };
    FramesUntil(waves(0));
    // Cell 24 lies 4 columns and 4 rows from cell 0, so 8 diagonals at 3 frames each.
    EXPECT_NEAR(FramesUntil(waves(24)), 8 * 3, 1);
    Play("poke FLOW_RECT/btnReset; poke FLOW_RECT/comAdTips; expect sound Tangram/finish 1");
    EXPECT_TRUE(Shows(16, "frmLine"));
    drive::RequireOneWin(player);
}

TEST_F(LineConnectFlow, ASavedStageIsNamedAfterItsModeAndLevel) {
    // Sends the saved file into the test's own folder.
    EditorFiles::root = save.path();
    FlowLevelData stage = BridgeStage();
    stage.mode = 2;
    stage.level = 15;
    ASSERT_TRUE(FlowIOManager::inst().SaveLevelData(GameName::FLOW, stage));
    EXPECT_EQ(*EditorFiles::Read("Assets/Resources/bundle/Flow/2_15.json"), ToJson(stage));
}

} // namespace
} // namespace mirvel::line_connect
