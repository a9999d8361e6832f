/*
 * Tests the pipe game and its editor through the scripted player. The game tests join a tiny board
 * that can't be won and watch one elbow as taps, resets and hints turn it, along with the tries
 * counted for the wheel. The editor tests work on files: one paints a board, saves it and reads it
 * back through the game's own parser, the other runs batches from hidden buttons and checks what
 * they write.
 */
#include "engine/system/Files.h"
#include "framework/editing/EditorFiles.h"
#include "games/plumber/model/stage/PlumberFormat.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"

namespace mirvel::plumber {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class PlumberFlow : public AppTest {
protected:
    // Enters a stage whose second cell is an elbow at rotation 0. Its colours differ, so it is never won.
    void JoinCorner(const PlumberAnswerData& answer) {
        // The board is two cells wide, so the elbow in cell 1 lies between the start in cell 0 and
        // the end below it in cell 3. Board and answer are each written as JSON text.
        const PlumberLevelData board{.mapLength = 2,
                                     .pipeList = {{0, PipeType::START, PipeColor::RED, 270},
                                                  {1, PipeType::KNEED, PipeColor::WHITE, 0},
                                                  {3, PipeType::END, PipeColor::GREEN, 180}}};
        JoinStage({GameName::PLUMBER, GameMode::EASY, 2}, ToJson(PlumberData{ToJson(board), ToJson(answer)}));
    }

    // Taken from the view and not the model, so it also shows angles in the middle of a turn.
    float ShownRotation() const { return player.Get("PLUMBER_MAIN/lstMap/1/1").rotation(); }
};

TEST_F(PlumberFlow, TurnsAreClockwiseAndANewOneReplacesTheOneThatRuns) {
    JoinCorner({.pathList = {{{{0, 270}, {1, 180}, {3, 180}}}}});
    Play("tap PLUMBER_MAIN/lstMap/1; expect not touchable PLUMBER_MAIN/lstMap/1; wait 0.12");
    EXPECT_EQ(ShownRotation(), 90);

    Play("tap PLUMBER_MAIN/btnReset; wait 0.15");
    // The reset goes on clockwise from 90 to 360, so half of the way is 225. Turning back to 0
    // would give about 45.
    EXPECT_NEAR(ShownRotation(), 225, 20);
    // The hint comes while the reset still turns the pipe; it must end at the answer's 180, not at
    // the reset's 0.
    Play("tap PLUMBER_MAIN/comAdTips; wait 0.5; expect touchable PLUMBER_MAIN/lstMap/1");
    EXPECT_EQ(ShownRotation(), 180);
}

TEST_F(PlumberFlow, FullCirclesAndResetsAreWheelTriesAndAnIdleHintIsFree) {
    JoinCorner({});
    // Four quarter turns make one full circle and so one try; the reset adds the second.
    for (int tap = 0; tap < 4; ++tap)
        Play("tap PLUMBER_MAIN/lstMap/1");
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
    Play("tap PLUMBER_MAIN/btnReset");
    EXPECT_EQ(RouletteModel::inst().tryCount(), 2);

    // The answer is empty, so the hint has nothing to turn. The button must stay usable and on its
    // free page.
    for (int tap = 0; tap < 4; ++tap)
        Play("tap PLUMBER_MAIN/comAdTips; expect touchable PLUMBER_MAIN/comAdTips");
    Play("expect index PLUMBER_MAIN/comAdTips ctrlState 1");
}

TEST_F(PlumberFlow, ABoardPaintedInTheEditorIsSavedAsASoundStage) {
    // The pipes go into the left column, cells 0, 3 and 6, and the mirroring moves them to 2, 5
    // and 8. Cell 4 is painted and cleared again. The answer is saved before cell 5 gets another
    // tap, so the level file has that pipe at 90 and the answer has it at 0.
    Play(R"(
        launch scene PlumberEditor
        fill root/txtLevel 7; key Return
        fill root/txtLevel seven; key Return; expect text root/txtLevel 7
        tap root/btnNextMap; tap root/btnNextMap; tap root/btnNextMap; tap root/btnCreateMap

        tap root/startPipe; tap root/lstMap/0
        key Digit1; tap root/lstMap/3
        key Digit5; tap root/lstMap/4; tap root/btnClear; tap root/lstMap/4
        tap root/endPipe; tap root/lstMap/6; tap root/lstMap/6; tap root/lstMap/6
        tap root/btnLeftTransRight; expect page root/lstMap/5/2 ctrlColor red

        tap root/btnInitAnswer; expect text root/txtAnsewers 保存成功
        tap root/lstMap/5; tap root/btnSaveLevel; expect text root/txtTip 保存成功
    )");
    const PlumberData files{*EditorFiles::Read("Assets/Editor/PlumberData/1_7.json"),
                            *EditorFiles::Read("Assets/Editor/PlumberData/1_7_answer.json")};
    // Parsing the files as a stage proves that the game can read what the editor wrote, which a
    // comparison of texts would not.
    const Result<PlumberStage> stage = ParseStage(ToJson(files), 1, 7);
    ASSERT_TRUE(stage) << stage.error();
    EXPECT_THAT(stage->board.pipeList, ElementsAre(FieldsAre(2, PipeType::START, PipeColor::RED, 0),
                                                   FieldsAre(5, PipeType::STRAIGHT, PipeColor::WHITE, 90),
                                                   FieldsAre(8, PipeType::END, PipeColor::RED, 180)));
    EXPECT_THAT(stage->answer->pathList.at(0).nodes, ElementsAre(FieldsAre(2, 0), FieldsAre(5, 0), FieldsAre(8, 180)));
}

TEST_F(PlumberFlow, TheEditorsHiddenBatchesRunOnEmptyBoardsAndWriteOnlyTheStatistics) {
    Play("launch scene PlumberEditor; await shown root/btnTest");
    // Sends the click straight to the button, because a hidden one can't be tapped on the screen.
    const auto click = [this](const std::string& name) {
        Element& button = player.Get("root/" + name);
        button.Emit(button.onClick);
    };
    // The name 2_5 can be read as a stage, and its 5 turns up in the level field. The name notes
    // can't, and must give one error without stopping the batch.
    ASSERT_TRUE(EditorFiles::Write("Assets/Editor/PlumberData/temp/2_5.json", "{}"));
    ASSERT_TRUE(EditorFiles::Write("Assets/Editor/PlumberData/temp/notes.json", "{}"));
    for (const char* name : {"btnLoadMap", "btnLoadAnswer", "btnReCreateAll", "btnCreateStepData", "btnAnswerBatch"})
        click(name);
    Play("expect text root/txtLevel 5; wait 0.1; expect error notes.json 1");
    EXPECT_THAT(ListFiles(EditorFiles::root / "Assets/Editor/PlumberData", ".json"), testing::IsEmpty());

    const std::string statistics = *EditorFiles::Read("stepData.txt");
    // Ten groups of 40 stages give 400 lines, and the last is 10_40. With no boards to count, its
    // numbers are 0 or -1.
    EXPECT_EQ(std::ranges::count(statistics, '\n'), 400);
    EXPECT_THAT(statistics, testing::EndsWith("\r\n10_40\t-1\tS:0\tDS:0\tK:0\tDK:0\tT:0\tALL:0\tDIF:-1"
                                              "\tRED_S:0\tBLUE_S:0\tGREEN_S:0\tRED_E:0\tBLUE_E:0\tGREEN_E:0"
                                              "\tPURPLE_E:0\tYELLOW_E:0\tCYAN_E:0\r\n"));
}

} // namespace
} // namespace mirvel::plumber
