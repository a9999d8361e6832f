/*
 * Runs the plumber editor against real files: boards are loaded, tested, saved, shuffled, swapped
 * and compared with their answer. Files go under a temporary folder that is removed after the
 * test. The editor and its tool are single instances that live on from test to test, so Edit loads
 * the board, binds it and clears the old answer before anything is checked.
 */
#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "framework/editing/EditorFiles.h"
#include "games/plumber/model/editor/PlumberEditorTool.h"
#include "tests/games/plumber/PlumberTestBoard.h"
#include "tests/support/LogCapture.h"

namespace mirvel::plumber {
namespace {

namespace fs = std::filesystem;

class PlumberEditor : public PlumberTestBoard {
protected:
    // The process id keeps test runs that happen side by side out of one another's folder.
    PlumberEditor() { EditorFiles::root = fs::path(testing::TempDir()) / fmt::format("plumber{}", getpid()); }
    ~PlumberEditor() override { fs::remove_all(EditorFiles::root); }

    void Edit(std::vector<PipeData> pipes, std::vector<PlumberAnswerPath> answer = {}) {
        Load(std::move(pipes), std::move(answer));
        model.BindEditorMap();
        editor.ClearAnswer();
    }

    static Result<std::string> Saved(const std::string& name) {
        return ReadFile(EditorFiles::root / "Assets/Editor/PlumberData" / name);
    }

    const std::vector<PipeData> row{Pipe(START, 3, 270, RED), Pipe(STRAIGHT, 4, 90), Pipe(END, 5, 90, RED)};
    PlumberEditorModel& editor = PlumberEditorModel::inst();
    PlumberEditorTool& tool = PlumberEditorTool::inst();
};

TEST_F(PlumberEditor, SavesATestedBoardDryAndItsCapturedAnswer) {
    Edit(row);
    // No route has been captured before TestResult, so the answer is refused and no file appears.
    EXPECT_EQ(editor.CreateAnswerData(), "答案设置不正确，缺少1条路线");
    EXPECT_FALSE(Saved("1_1_answer.json"));

    EXPECT_EQ(editor.TestResult(), "地图信息已提交缓存");
    // The water has coloured the pipe by now, yet the level text below keeps pipecolor 0 for cell
    // 4.
    ASSERT_EQ(At(4).pipeColor(), RED);
    EXPECT_EQ(editor.CreateAnswerData(), "保存成功");
    ASSERT_TRUE(editor.CreateLevelData());
    EXPECT_EQ(*Saved("1_1.json"),
              "\xEF\xBB\xBF"
              R"({"mapLength":"3","level":"1","mode":"1","pipeList":"[)"
              R"({\"index\":3,\"pipetype\":4,\"pipecolor\":1,\"defaultRotation\":270},)"
              R"({\"index\":4,\"pipetype\":1,\"pipecolor\":0,\"defaultRotation\":90},)"
              R"({\"index\":5,\"pipetype\":5,\"pipecolor\":1,\"defaultRotation\":90}]"})");
    EXPECT_EQ(*Saved("1_1_answer.json"),
              "\xEF\xBB\xBF"
              R"({"pathList":"[{\"nodes\":[{\"position\":3,\"rotation\":270},)"
              R"({\"position\":4,\"rotation\":90},{\"position\":5,\"rotation\":90}]}]"})");
}

TEST_F(PlumberEditor, AFailedWriteIsNotCalledASuccess) {
    const LogCapture log;
    // With a file in the place of the folder nothing can be created below it, so both saves fail
    // and log one error each.
    ASSERT_TRUE(WriteFile(EditorFiles::root / "Assets", "a file where the folder should be"));
    Edit(row);
    editor.TestResult();
    EXPECT_THAT(editor.CreateAnswerData(), testing::StartsWith("保存失败"));
    EXPECT_FALSE(editor.CreateLevelData());
    EXPECT_THAT(log.errors, testing::SizeIs(2));
}

TEST_F(PlumberEditor, ShufflingTurnsPairsAlikeAndLeavesStarts) {
    Edit({Pipe(START, 3, 270, RED), Pipe(KNEED, 4, 0), Pipe(KNEED, 4, 180), Pipe(END, 5, 90, RED)});
    for (int round = 0; round < 10; ++round) {
        const int before = At(4).rotation();
        tool.ShuffleSP();
        // Turns of 90 and 270 both leave 90 here. A turn of 0 or 180, after which the pair of
        // elbows would look the same, fails.
        EXPECT_EQ(ClockwiseTurn(before, At(4).rotation()) % HALF_TURN, QUARTER_TURN);
        tool.Shuffle();
        EXPECT_EQ(ClockwiseTurn(At(4, 0).defaultRotation(), At(4, 1).defaultRotation()), HALF_TURN);
        EXPECT_EQ(At(3).rotation(), 270);
    }
}

TEST_F(PlumberEditor, SwappedPipesAreRemovedFromTheirNewCell) {
    Edit({Pipe(STRAIGHT, 0, 0), Pipe(STRAIGHT, 0, 90), Pipe(KNEED, 1, 0)});
    tool.SwapPipeModelIndex(0, 2);
    EXPECT_FALSE(editor.IsContainsPipe(0));
    EXPECT_EQ(editor.GetPipeCount(2), 2);
    editor.RemovePipe(2);
    // Removing by the new cell has to take both straights out of this list, which leaves the
    // elbow.
    EXPECT_THAT(editor.normalPipe, testing::ElementsAre(editor.GetNormalPipe(1)));
}

TEST_F(PlumberEditor, CountsTheFewestTapsToTheAnswer) {
    Edit(row);
    EXPECT_EQ(tool.AnswerStep(), PlumberEditorTool::NO_ANSWER);

    // Three taps for the elbow, none for the straight, one for the double elbow.
    Edit({Pipe(KNEED, 0, 0), Pipe(STRAIGHT, 1, 90), Pipe(KNEED, 2, 0), Pipe(KNEED, 2, 180)},
         {{{{0, 270}, {1, 270}, {2, 270}}}});
    // A tap adds 90, so 0 to 270 takes three; a straight looks the same after half a turn, so 90
    // serves for 270; and of the two elbows the one at 180 reaches 270 with a single tap.
    EXPECT_EQ(tool.AnswerStep(), 4);
    tool.SetAnswer();
    EXPECT_EQ(tool.AnswerStep(), 0);
    // Setting the answer turns the pipe but leaves the rotation that it starts from.
    EXPECT_EQ(At(0).defaultRotation(), 0);
}

} // namespace
} // namespace mirvel::plumber
