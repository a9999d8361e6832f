#include <gmock/gmock.h>

#include "games/grid_puzzles/model/folding/FoldSearch.h"

namespace mirvel::grid_puzzles {
namespace {

using enum Direction;
using Rows = std::vector<std::string>;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

FoldingBlocksGameModel Board(const Rows& rows, std::vector<FoldingBlocksGuideData> guide = {}) {
    FoldingBlocksLevelData level = SketchLevel(rows);
    level.lstGuideData = std::move(guide);
    return FoldingBlocksGameModel(level);
}

// Blocks as capitals, empty cells as dashes.
Rows Shown(const FoldingBlocksGameModel& model) {
    Rows rows;
    for (int y = model.levelData.height - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < model.levelData.width; ++x) {
            const FoldingBlocksGridModel* grid = model.GridAt({x, y});
            row += !grid ? '.' : grid->color < 0 ? '-' : static_cast<char>('A' + grid->color);
        }
    }
    return rows;
}

void Undo(FoldingBlocksGameModel& model) {
    Cells removed;
    BlocksRange range;
    model.Undo(removed, range);
}

TEST(FoldingBlocks, AFoldMirrorsAcrossEachEdgeAndUndoTakesItBack) {
    const Rows start{"aaaaaa", "aaaaaa", "aaAaaa", "aaAAaa", "aaaaaa", "aaaaaa"};
    const std::pair<Direction, Rows> cases[]{
        {UP, {"--AA--", "--A---", "--A---", "--AA--", "------", "------"}},
        {DOWN, {"------", "------", "--A---", "--AA--", "--AA--", "--A---"}},
        {LEFT, {"------", "------", "-AA---", "AAAA--", "------", "------"}},
        {RIGHT, {"------", "------", "--A--A", "--AAAA", "------", "------"}},
    };
    for (const auto& [direction, folded] : cases) {
        auto model = Board(start);
        const Rows before = Shown(model);
        ASSERT_TRUE(model.TryFold(0, direction));
        EXPECT_EQ(Shown(model), folded);
        EXPECT_FALSE(model.TryFold(0, direction)) << "it would leave the board";
        Undo(model);
        EXPECT_EQ(Shown(model), before);
        EXPECT_THAT(model.lstBlocksRange[0], FieldsAre(2, 2, 1, 1));
    }
}

TEST(FoldingBlocks, OnlyTheImagesOfAColoursOwnBlocksCanRefuseAFold) {
    auto model = Board({"aB..", "aabb", "ABba", "AAaa"});
    EXPECT_FALSE(model.TryFold(0, NONE));
    EXPECT_FALSE(model.TryFold(0, UP)) << "one image is taken";
    EXPECT_FALSE(model.TryFold(1, RIGHT)) << "one image is a hole";
    EXPECT_TRUE(model.lstOperation.empty());

    EXPECT_TRUE(model.TryFold(0, RIGHT));
    EXPECT_THAT(Shown(model), ElementsAre("-B..", "----", "AB-A", "AAAA"));
    Undo(model);
    EXPECT_THAT(Shown(model), ElementsAre("-B..", "----", "AB--", "AA--"));
}

TEST(FoldingBlocks, AHintClearsTheColoursInItsWayAndSurvivesAReset) {
    auto model = Board({"AaBb", "aaCc"});
    ASSERT_TRUE(model.TryFold(1, LEFT) && model.TryFold(2, RIGHT) && model.TryFold(0, DOWN));
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("AAB-", "AACC"));
    EXPECT_THAT(model.lstOperation, ElementsAre(FieldsAre(2, RIGHT)));

    model.Reset();
    EXPECT_THAT(Shown(model), ElementsAre("AAB-", "AAC-"));
    EXPECT_TRUE(model.lstOperation.empty());

    ASSERT_TRUE(model.TryFold(1, RIGHT));
    model.Tip();
    EXPECT_THAT(model.lstIsTipColor, ElementsAre(true, false, true)) << "a colour in its place needs no hint";
    EXPECT_TRUE(model.CheckGameComplete());
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("AABB", "AACC"));
}

TEST(FoldingBlocks, AnyFullBoardWins) {
    auto model = Board({"Aa", "bB"});
    ASSERT_TRUE(model.TryFold(0, DOWN));
    EXPECT_FALSE(model.CheckGameComplete());
    ASSERT_TRUE(model.TryFold(1, UP));
    EXPECT_TRUE(model.CheckGameComplete());
}

TEST(FoldingBlocks, TheTutorialCountsEachFoldOnceAndAHintAsAllOfItsColour) {
    auto model = Board({"Aaaa", "..bB"}, {{0, RIGHT}, {0, RIGHT}, {1, LEFT}});
    ASSERT_TRUE(model.TryFold(0, RIGHT));
    EXPECT_EQ(model.currGuideIndex, 1);
    Undo(model);
    EXPECT_EQ(model.currGuideIndex, 0);
    model.Tip();
    EXPECT_EQ(model.currGuideIndex, 2);
    ASSERT_TRUE(model.TryFold(1, LEFT));
    EXPECT_EQ(model.currGuideIndex, 3);
    EXPECT_EQ(model.PendingGuideStep(), nullptr);
    EXPECT_EQ(Board({"Aa"}).currGuideIndex, -1);
}

TEST(FoldingBlocks, UnsoundStagesAreRefused) {
    using Level = FoldingBlocksLevelData;
    const std::pair<void (*)(Level&), const char*> cases[]{
        {[](Level& level) { level.width = 0; }, "0"},
        {[](Level& level) { level.lstTipGrids[0][0].y = 7; }, "7"},
        {[](Level& level) { level.lstTipGrids.pop_back(); }, "tip cells for 1"},
        {[](Level& level) { level.lstStartGrids[1].clear(); }, "needs both"},
        {[](Level& level) { level.lstTipGrids[0][0] = level.lstStartGrids[1][0]; }, "twice"},
        {[](Level& level) { level.lstStartGrids.resize(9); }, "9 colours"},
        {[](Level& level) {
             level.lstGuideData = {{5, UP}};
         },
         "5"},
        {[](Level& level) {
             level.lstGuideData = {{0, LEFT}};
         },
         "tutorial"},
    };
    ASSERT_TRUE(Level::Parse(SketchLevel({"Aa", "bB"}).ToJson()));
    for (const auto& [spoil, reason] : cases) {
        Level level = SketchLevel({"Aa", "bB"});
        spoil(level);
        const Result<Level> read = Level::Parse(level.ToJson());
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.error(), HasSubstr(reason));
    }
}

TEST(FoldingBlocks, TheAnswerIsFoundFromTheTipCells) {
    EXPECT_THAT(*FindAnswer(SketchLevel({"aAaa"})), ElementsAre(FieldsAre(0, LEFT), FieldsAre(0, RIGHT)));
    EXPECT_FALSE(FindAnswer(SketchLevel({"Aaa"})));
}

} // namespace
} // namespace mirvel::grid_puzzles
