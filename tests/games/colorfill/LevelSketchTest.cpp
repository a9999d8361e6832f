#include "games/colorfill/model/editor/LevelSketch.h"

#include <gmock/gmock.h>

#include "tests/games/colorfill/TestLevels.h"

namespace mirvel::colorfill {
namespace {

using enum BrushState;
using enum ColorType;
using testing::ElementsAre;
using testing::IsEmpty;

class Sketch : public testing::Test {
protected:
    void Stroke(BrushState brush, std::initializer_list<int> cells, ColorType colour = NONE) {
        sketch.SelectBrush(brush, colour);
        sketch.OnGridTouchBegin(*cells.begin());
        std::for_each(cells.begin() + 1, cells.end(), [this](int cell) { sketch.OnGridOver(cell); });
        sketch.OnGridTouchEnd();
    }

    LevelSketch sketch;
    const LevelData& level = sketch.levelData();
};

TEST_F(Sketch, PaintingOverAPathCutsItAndOnlyAWholeBoardIsALevel) {
    sketch.CreateNewLevelData(1, 3, 3, 2);
    Stroke(DRAW, {0, 1, 2, 5}, RED);
    Stroke(DRAW, {2}, BLUE);
    EXPECT_EQ(sketch.CreateLevelData().error(), "有格子颜色为空");
    Stroke(DRAW, {4}, BLUE);
    EXPECT_EQ(sketch.CreateLevelData().error(), "颜色格子不连续");

    Stroke(DRAW, {4});
    Stroke(DRAW, {5, 4}, BLUE);
    Stroke(SET_UN_USE, {3, 4});
    EXPECT_EQ(sketch.CreateLevelData()->lstGridData,
              LevelOfPaths(3, 2, {{RED, {0, 1}}, {BLUE, {2, 5, 4}}}).lstGridData);
}

TEST_F(Sketch, MarksToggleAndReplaceEachOtherAndSurviveOnAHole) {
    sketch.Load(TwelveCellLine());
    Stroke(SET_ARROW_UP, {1});
    Stroke(SET_ARROW_LEFT, {1});
    EXPECT_THAT(*level.lstArrowList, ElementsAre(Arrow{1, ArrowType::LEFT}));
    Stroke(SET_ARROW_LEFT, {1});
    EXPECT_THAT(*level.lstArrowList, IsEmpty());

    Stroke(SET_LIMIT_NUM, {11});
    Stroke(SET_KEY, {11});
    Stroke(SET_UN_USE, {11});
    EXPECT_THAT(*level.lstLimitNumList, IsEmpty());
    EXPECT_THAT(*level.lstKeys, ElementsAre(11));

    // On a hole a mark's brush is an eraser.
    Stroke(SET_LOCK, {11, 10});
    EXPECT_THAT(*level.lstUnusePoint, IsEmpty());
    EXPECT_THAT(*level.lstLocks, IsEmpty());
    EXPECT_FALSE(sketch.points()[10].IsPainted());
}

TEST_F(Sketch, ALoadedLevelKeepsItsHolesAndItsGuide) {
    LevelData loaded = LevelOfPaths(2, 2, {{RED, {3, 1}}});
    loaded.lstGuide = {{{RED, "tzhiying1"}}};
    sketch.Load(loaded);
    const LevelData saved = *sketch.CreateLevelData();
    EXPECT_EQ(saved.lstGridData, loaded.lstGridData);
    EXPECT_EQ(saved.lstGuide, loaded.lstGuide);
    EXPECT_THAT(*saved.lstUnusePoint, ElementsAre(0, 2));
}

} // namespace
} // namespace mirvel::colorfill
