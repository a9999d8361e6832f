/*
 * Paints small boards through the game model and checks when a target's region counts as complete,
 * what breaks it, and how hints, resets and the tutorial treat painted cells. A test sets
 * levelData, calls Init to lay out the board and then paints with Fill, which leaves the cells to
 * redraw in refreshed and may raise brokenRegions. The shapes come from the game's own shape file,
 * which the fixture loads before each test.
 */
#include <gmock/gmock.h>

#include "engine/system/Resources.h"
#include "games/grid_puzzles/model/shikaku/ShikakuGameModel.h"

namespace mirvel::grid_puzzles {
namespace {

using enum ShikakuTargetGridType;
using Rows = std::vector<std::string>;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int L_SHAPE = 0;
constexpr int U_SHAPE = 6;

class Shikaku : public testing::Test {
protected:
    Shikaku() {
        model.lstShapeData = *ShikakuShapeData::ParseList(*Resources::LoadText("bundle/Shikaku/ShapeData"));
        model.onRegionBroken = Detached{[this] { ++brokenRegions; }};
    }

    // Colours are the indexes of the targets in levelData. The cells are painted one after another
    // with the same refreshed list, so afterwards it tells only what the last cell changed.
    void Fill(int color, const ShikakuPositions& cells) {
        model.currSelectColor = color;
        for (const ShikakuGridPosition at : cells)
            model.FillSelectColor(model.At(at), refreshed);
    }

    // Paints the cells marked # around the target T.
    bool Completes(ShikakuTargetGridData target, const Rows& rows) {
        ShikakuPositions painted;
        for (int line = 0; line < std::ssize(rows); ++line) {
            for (int column = 0; column < std::ssize(rows[line]); ++column) {
                if (rows[line][column] == 'T')
                    target.gridPos = {line, column};
                else if (rows[line][column] == '#')
                    painted.push_back({line, column});
            }
        }
        // The board takes its width from the first row, so the rows of a diagram must be equally
        // long. The single target gets colour 0, which is why Fill paints with 0 below.
        model.levelData = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {target}};
        model.Init({});
        Fill(0, painted);
        return model.fillCompleteCount == 1;
    }

    // 0 0 1     Colour 0 is a rectangle, colour 1 two cells, and colour 2 its target alone.
    // 0 0 1
    // . . 2
    void StartThreeTargets() {
        model.levelData = {3,
                           3,
                           {{.type = FULL_RECT_RANGE, .gridPos{0, 0}, .lstTipGrid{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
                            {.gridPos{0, 2}, .number = 2, .lstTipGrid{{0, 2}, {1, 2}}},
                            {.gridPos{2, 2}, .number = 1, .lstTipGrid{{2, 2}}}}};
        model.Init({});
    }

    ShikakuGameModel model;
    ShikakuPositions refreshed;
    int brokenRegions = 0;
};

TEST_F(Shikaku, EachKindOfTargetJudgesItsRegion) {
    const ShikakuTargetGridData three{.number = 3};
    const ShikakuTargetGridData rectangle{.type = FULL_RECT_RANGE};
    const ShikakuTargetGridData ell{.type = LINE_SPECIFIED_SHAPE, .shapeIndex = L_SHAPE};
    // The target must sit on cell (1, 0) of the shape, which is the corner of the L, whereas ell
    // accepts it anywhere on the figure.
    const ShikakuTargetGridData corner{.type = LINE_SPECIFIED_SHAPE, .shapeIndex = L_SHAPE, .targetGridPos{{1, 0}}};
    const ShikakuTargetGridData cup{.type = LINE_SPECIFIED_SHAPE, .shapeIndex = U_SHAPE};
    // Cells must touch by their sides: in the third case the last cell meets the others only
    // diagonally, so the region has two cells instead of three. A rectangle must be filled and
    // more than one cell thick. A shape is judged by its turns and not by the length of its arms,
    // so an L may have arms of three and four cells, but a mirrored L, a further bend or a
    // filled-in corner fails.
    const std::tuple<ShikakuTargetGridData, Rows, bool> cases[]{
        {three, {"T#", "#."}, true},
        {three, {"T#", "##"}, false},
        {three, {"T#.", "..#"}, false},
        {rectangle, {"T##", "###"}, true},
        {rectangle, {"T#", "##", "..", ".."}, true},
        {rectangle, {"T##"}, false},
        {rectangle, {"T...", "#...", "####"}, false},
        {ell, {"T.", "##"}, true},
        {ell, {"#...", "T...", "####"}, true},
        {ell, {"T", "#", "#"}, false},
        {ell, {".T", "##"}, false},
        {ell, {"T..", "###", "..#"}, false},
        {ell, {"T..", "##.", "###"}, false},
        {corner, {"#..", "T##"}, true},
        {corner, {"T..", "###"}, false},
        {cup, {"#...", "#..T", "####"}, true},
        {cup, {"T..", "###", "..#"}, false},
    };
    for (const auto& [target, rows, complete] : cases)
        EXPECT_EQ(Completes(target, rows), complete) << testing::PrintToString(rows);
}

TEST_F(Shikaku, PaintingOverARegionBreaksItButItsOwnColourChangesNothing) {
    StartThreeTargets();
    Fill(0, {{0, 1}, {1, 0}, {1, 1}});
    // The second complete region is colour 2, whose target asks for one cell and so is satisfied
    // from the start.
    EXPECT_EQ(model.fillCompleteCount, 2);
    EXPECT_EQ(refreshed.size(), 4U);
    EXPECT_FALSE(model.CheckGameComplete());

    // Cell (1, 1) already has colour 0, and (0, 2) is the target of colour 1, which cannot be
    // painted over.
    Fill(0, {{1, 1}, {0, 2}});
    EXPECT_TRUE(refreshed.empty());
    EXPECT_TRUE(model.CheckFillComplete(0));
    EXPECT_EQ(model.At({0, 2}).fillColor, 1);

    // The stolen cell gives colour 1 its second cell, so one stroke breaks a region and completes
    // another.
    Fill(1, {{0, 1}});
    EXPECT_THAT(model.lstTargetGrid, ElementsAre(FieldsAre(false), FieldsAre(true), FieldsAre(true)));
    EXPECT_EQ(brokenRegions, 1);
    // The three cells left of colour 0 stay linked: (0, 0) lies above this one and (1, 1) to its
    // right.
    EXPECT_EQ(model.At({1, 0}).linkFlag, ShikakuGridLinkFlag::TOP_LINK | ShikakuGridLinkFlag::RIGHT_LINK);
}

TEST_F(Shikaku, AHintTakesItsCellsAndAResetKeepsThemUnlessTheyWereRepainted) {
    StartThreeTargets();
    Fill(1, {{0, 1}});
    // The hint solves colour 0, the first unfinished one, and takes (0, 1) back from colour 1,
    // which is then incomplete.
    model.Tip();
    EXPECT_THAT(model.lstTargetGrid, ElementsAre(FieldsAre(true), FieldsAre(false), FieldsAre(true)));

    // This stretches the hinted 2 by 2 square into a figure that is no rectangle. The reset clears
    // the added cell, and the hinted region is complete again.
    Fill(0, {{2, 0}});
    model.Reset();
    EXPECT_EQ(model.At({2, 0}).fillColor, ShikakuGridModel::EMPTY);
    EXPECT_EQ(model.fillCompleteCount, 2);

    // A hinted cell that was repainted has lost its protection, so the reset empties it instead of
    // giving it back to colour 0.
    Fill(1, {{1, 1}});
    model.Reset();
    EXPECT_EQ(model.At({1, 1}).fillColor, ShikakuGridModel::EMPTY);
    EXPECT_THAT(model.lstTargetGrid, ElementsAre(FieldsAre(false), FieldsAre(false), FieldsAre(true)));

    model.Tip();
    model.Tip();
    EXPECT_FALSE(model.CheckGameComplete()) << "two cells are empty";
    // Colour 0 grows from 2 by 2 to 3 rows by 2 columns, still a rectangle, and the nine cells are
    // now covered.
    Fill(0, {{2, 0}, {2, 1}});
    EXPECT_TRUE(model.CheckGameComplete());
}

TEST_F(Shikaku, TheTutorialWaitsAtTheFirstStepWithAnEmptyCell) {
    StartThreeTargets();
    model.levelData.lstGuideData = {{{0, 1}, {1, 1}}, {{1, 2}}};
    model.Init({GameMode::EASY, 11});
    EXPECT_FALSE(model.isGridColorTipLevel);
    Fill(0, {{0, 1}});
    // The step lasts until both of its cells are painted, so (1, 1) is still pointed at after (0,
    // 1) is done.
    EXPECT_TRUE(model.IsGuideGrid(model.At({1, 1})));
    Fill(0, {{1, 1}});
    EXPECT_FALSE(model.IsGuideGrid(model.At({1, 1})));
    Fill(1, {{1, 2}});
    EXPECT_EQ(model.guideIndex, 2);
    model.Reset();
    EXPECT_EQ(model.guideIndex, 0);
}

TEST_F(Shikaku, UnsoundStagesAndShapesAreRefused) {
    const auto parses = [&](std::string_view target, int tipColumn) {
        const std::string text = fmt::format(R"({{"width": 2, "height": 1, "lstTargetGrid": [{{{},
            "gridPos": {{"line": 0, "column": 0}}, "lstTipGrid": [{{"line": 0, "column": {}}}]}}]}})",
                                             target, tipColumn);
        return static_cast<bool>(ShikakuLevelData::Parse(text, model.lstShapeData));
    };
    EXPECT_TRUE(parses(R"("type": 2, "shapeIndex": 0)", 0));
    EXPECT_FALSE(parses(R"("type": 2, "shapeIndex": 99)", 0));
    EXPECT_FALSE(parses(R"("type": 0, "number": 0)", 0));
    // Column 1 is on the board, but the list leaves out the target's own cell at column 0. Column
    // 2 is off the board.
    EXPECT_FALSE(parses(R"("type": 1)", 1));
    EXPECT_FALSE(parses(R"("type": 1)", 2));
    // The same rows serve as cells and as link flags. The second has one column where the width
    // says 2, and the third holds nothing but zeros.
    for (const char* rows : {"[[8, 12]]", "[[8]]", "[[0, 0]]"}) {
        EXPECT_FALSE(ShikakuShapeData::ParseList(
            fmt::format(R"([{{"width": 2, "height": 1, "lstGridData": {0}, "lstGridLinkFlag": {0}}}])", rows)));
    }
}

} // namespace
} // namespace mirvel::grid_puzzles
