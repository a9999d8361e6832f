/*
 * Drives the level editor's sketch with brush strokes and looks at the level that comes out, or at
 * the reason why none does. A stroke picks a brush, touches the first cell, passes over the others
 * and lets go, just as a finger would. CreateLevelData then checks the whole board. The last test
 * goes on to the files, saving a level below a temporary root and reading it back through
 * ColorFillEditorTool.
 */
#include "games/colorfill/model/editor/LevelSketch.h"

#include <gmock/gmock.h>
#include <fstream>

#include "framework/editing/EditorFiles.h"
#include "games/colorfill/model/editor/ColorFillEditorTool.h"
#include "tests/games/colorfill/TestLevels.h"
#include "tests/support/TempFolder.h"

namespace mirvel::colorfill {
namespace {

using enum BrushState;
using enum ColorType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Sketch : public testing::Test {
protected:
    // Needs at least one cell, since the first one begins the touch. With DRAW, the default colour
    // NONE wipes the cell instead of painting it.
    void Stroke(BrushState brush, std::initializer_list<int> cells, ColorType colour = NONE) {
        sketch.SelectBrush(brush, colour);
        sketch.OnGridTouchBegin(*cells.begin());
        std::for_each(cells.begin() + 1, cells.end(), [this](int cell) { sketch.OnGridOver(cell); });
        sketch.OnGridTouchEnd();
    }

    std::string Refusal() const {
        const Result<LevelData> made = sketch.CreateLevelData();
        return made ? "saved" : made.error();
    }

    LevelSketch sketch;
    // Refers to the sketch's own record, so it shows the state after each stroke and must be
    // declared after the sketch.
    const LevelData& level = sketch.levelData();
};

TEST_F(Sketch, PaintingOverAPathCutsItAndOnlyAWholeBoardIsALevel) {
    sketch.CreateNewLevelData(1, 3, 3, 2);
    Stroke(DRAW, {0, 1, 2, 5}, RED);
    // BLUE on cell 2 cuts RED back to 0 and 1 and frees cell 5 behind the cut. Cells 3, 4 and 5
    // are then empty, which is the first refusal.
    Stroke(DRAW, {2}, BLUE);
    EXPECT_EQ(sketch.CreateLevelData().error(), "有格子颜色为空");
    Stroke(DRAW, {4}, BLUE);
    // Cells 2 and 4 touch only at a corner. The broken path is reported before the cells 3 and 5,
    // which are still empty.
    EXPECT_EQ(sketch.CreateLevelData().error(), "颜色格子不连续");

    Stroke(DRAW, {4});
    Stroke(DRAW, {5, 4}, BLUE);
    // The stroke begins on the free cell 3, which becomes a hole. Running on over cell 4 leaves
    // the paint there, as the expected BLUE path shows.
    Stroke(SET_UN_USE, {3, 4});
    EXPECT_EQ(sketch.CreateLevelData()->lstGridData,
              LevelOfPaths(3, 2, {{RED, {0, 1}}, {BLUE, {2, 5, 4}}}).lstGridData);
}

// Before the first Load the record is 0_0 without cells; a level is saved only under a number and with a board.
TEST_F(Sketch, ALevelWithoutANumberOrWithoutCellsIsRefused) {
    // The number is checked before the board: the first case lacks both and is refused for its
    // number.
    const struct {
        int level, stage, columns, rows;
        const char* error;
    } cases[]{
        {0, 0, 0, 0, "关卡编号0-0无效，请先读取或新建关卡"},
        {0, 3, 1, 1, "关卡编号0-3无效，请先读取或新建关卡"},
        {1, 0, 1, 1, "关卡编号1-0无效，请先读取或新建关卡"},
        {1, 41, 0, 0, "关卡没有格子"},
        {1, 41, 3, 0, "关卡没有格子"},
    };
    EXPECT_EQ(Refusal(), cases[0].error);
    for (const auto& [levelNumber, stage, columns, rows, error] : cases) {
        sketch.CreateNewLevelData(levelNumber, stage, columns, rows);
        // Fills the single cell of a 1 x 1 board, so that the number is all that is left to
        // refuse. A board without cells has nothing to touch.
        if (columns * rows > 0)
            Stroke(DRAW, {0}, RED);
        EXPECT_EQ(Refusal(), error) << levelNumber << "_" << stage;
    }
    sketch.CreateNewLevelData(1, 41, 1, 1);
    Stroke(DRAW, {0}, RED);
    EXPECT_EQ(Refusal(), "saved");
}

TEST_F(Sketch, MarksToggleAndReplaceEachOtherAndSurviveOnAHole) {
    sketch.Load(TwelveCellLine());
    Stroke(SET_ARROW_UP, {1});
    Stroke(SET_ARROW_LEFT, {1});
    EXPECT_THAT(*level.lstArrowList, ElementsAre(Arrow{1, ArrowType::LEFT}));
    // The same arrow a second time removes the mark, while a different arrow replaced it above.
    // The list itself stays, but empty.
    Stroke(SET_ARROW_LEFT, {1});
    EXPECT_THAT(*level.lstArrowList, IsEmpty());

    Stroke(SET_LIMIT_NUM, {11});
    Stroke(SET_KEY, {11});
    // The key has already pushed out the limit on this cell, and it stays when the hole brush is
    // used there.
    Stroke(SET_UN_USE, {11});
    EXPECT_THAT(*level.lstLimitNumList, IsEmpty());
    EXPECT_THAT(*level.lstKeys, ElementsAre(11));

    // On a hole a mark's brush is an eraser.
    Stroke(SET_LOCK, {11, 10});
    EXPECT_THAT(*level.lstUnusePoint, IsEmpty());
    EXPECT_THAT(*level.lstLocks, IsEmpty());
    // The whole stroke erases once it has begun on the hole: cell 11 is no longer a hole, cell 10
    // loses its paint, and neither gets a lock.
    EXPECT_FALSE(sketch.points()[10].IsPainted());
}

TEST_F(Sketch, ALoadedLevelKeepsItsHolesAndItsGuide) {
    LevelData loaded = LevelOfPaths(2, 2, {{RED, {3, 1}}});
    loaded.lstGuide = {{{RED, "tzhiying1"}}};
    sketch.Load(loaded);
    const LevelData saved = *sketch.CreateLevelData();
    EXPECT_EQ(saved.lstGridData, loaded.lstGridData);
    EXPECT_EQ(saved.lstGuide, loaded.lstGuide);
    // The loaded record had no list of holes. It is made from the cells without a colour, which
    // are 0 and 2 here.
    EXPECT_THAT(*saved.lstUnusePoint, ElementsAre(0, 2));
}

// The editor opens the designer's own file before the packs.
TEST(SavedLevels, ASavedLevelIsFoundAndReadBackAndABrokenOneIsRefusedByName) {
    const TempFolder folder;
    // The root is shared by the whole program, and it must be set before the first lookup or the
    // search would go to another folder.
    EditorFiles::root = folder.path();
    LevelData made = TwoKeysAndALock();
    made.stage = 41;
    EXPECT_FALSE(ColorFillEditorTool::HasLevelFile(1, 41, GameName::COLOR_FILL));
    ASSERT_TRUE(ColorFillEditorTool::SavaLevelData(made, GameName::COLOR_FILL));
    EXPECT_TRUE(ColorFillEditorTool::HasLevelFile(1, 41, GameName::COLOR_FILL));
    EXPECT_FALSE(ColorFillEditorTool::HasLevelFile(1, 40, GameName::COLOR_FILL));
    // Saved levels are kept apart by game, so the same numbers find nothing under the other two.
    EXPECT_FALSE(ColorFillEditorTool::HasLevelFile(1, 41, GameName::FILL_ONE_LINE));
    EXPECT_FALSE(ColorFillEditorTool::HasLevelFile(1, 41, GameName::PLUMBER));

    const Result<LevelData> read = ColorFillEditorTool::ReadLevelData(1, 41, GameName::COLOR_FILL);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->level, 1);
    EXPECT_EQ(read->stage, 41);
    EXPECT_EQ(read->lstGridData, made.lstGridData);
    EXPECT_EQ(read->lstKeys, made.lstKeys);
    EXPECT_EQ(read->lstLocks, made.lstLocks);

    // Overwrites the file saved above with a level that lacks its cells. The stream is a temporary
    // and closes at the end of the statement, so the next read sees the complete text.
    std::ofstream(folder.path() / "Assets/Resources/bundle/ColorFill/1_41.json") << R"({"maxCol":"2"})";
    EXPECT_THAT(ColorFillEditorTool::ReadLevelData(1, 41, GameName::COLOR_FILL).error(), HasSubstr("1_41.json"));
    EXPECT_THAT(ColorFillEditorTool::ReadLevelData(1, 40, GameName::COLOR_FILL).error(), HasSubstr("1_40.json"));
}

} // namespace
} // namespace mirvel::colorfill
