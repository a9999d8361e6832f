/*
 * Checks the folding puzzle, in which a colour grows by mirroring all its blocks across one edge
 * of its range. Most tests sketch a stage as rows of letters, play folds, undos, hints and resets
 * on the model, and compare the board drawn back as rows. The rest feed stages through Parse, to
 * fix which ones are refused and who owns a cell that is listed twice, or ask FindAnswer for a
 * solution. A fold, a hint and an undo also move the tutorial index, and the operation list and
 * the ranges must stay in step with the board.
 */
#include <gmock/gmock.h>

#include "games/grid_puzzles/model/folding/FoldSearch.h"

namespace mirvel::grid_puzzles {
namespace {

using enum Direction;
using Rows = std::vector<std::string>;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// In a sketch a capital is a start block, the small letter a tip cell of the same colour and a dot
// a hole. A is colour 0, B is colour 1 and so on.
FoldingBlocksGameModel Board(const Rows& rows, std::vector<FoldingBlocksGuideData> guide = {}) {
    FoldingBlocksLevelData level = SketchLevel(rows);
    level.lstGuideData = std::move(guide);
    return FoldingBlocksGameModel(level);
}

// Blocks as capitals, empty cells as dashes.
Rows Shown(const FoldingBlocksGameModel& model) {
    Rows rows;
    // y grows upwards, so the highest row comes first and the result reads like a sketch.
    for (int y = model.levelData.height - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < model.levelData.width; ++x) {
            // A hole has no grid at all, so the pointer is tested before the colour is read.
            const FoldingBlocksGridModel* grid = model.GridAt({x, y});
            row += !grid ? '.' : grid->color < 0 ? '-' : static_cast<char>('A' + grid->color);
        }
    }
    return rows;
}

// The model reports the removed cells and the restored range through its arguments. The tests look
// at the model instead, so both are dropped here.
void Undo(FoldingBlocksGameModel& model) {
    Cells removed;
    BlocksRange range;
    model.Undo(removed, range);
}

TEST(FoldingBlocks, AFoldMirrorsAcrossEachEdgeAndUndoTakesItBack) {
    const Rows start{"aaaaaa", "aaaaaa", "aaAaaa", "aaAAaa", "aaaaaa", "aaaaaa"};
    // The blocks span x 2 to 3 and y 2 to 3. UP mirrors across the top edge, so y becomes 7 - y:
    // row 3 goes to 4 and row 2 to 5. LEFT turns x into 3 - x, so 2 goes to 1 and 3 to 0.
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
        // After the first fold the range touches the edge it was folded towards, so the same fold
        // again has no room.
        EXPECT_FALSE(model.TryFold(0, direction)) << "it would leave the board";
        Undo(model);
        EXPECT_EQ(Shown(model), before);
        // A range holds the lowest cell and the distance to the highest one, so two columns give
        // width 1, not 2.
        EXPECT_THAT(model.lstBlocksRange[0], FieldsAre(2, 2, 1, 1));
    }
}

TEST(FoldingBlocks, OnlyTheImagesOfAColoursOwnBlocksCanRefuseAFold) {
    auto model = Board({"aB..", "aabb", "ABba", "AAaa"});
    EXPECT_FALSE(model.TryFold(0, NONE));
    // UP would send A's block at (1, 0) to (1, 3), where B lies. One bad image refuses the whole
    // fold.
    EXPECT_FALSE(model.TryFold(0, UP)) << "one image is taken";
    EXPECT_FALSE(model.TryFold(1, RIGHT)) << "one image is a hole";
    EXPECT_TRUE(model.lstOperation.empty());

    // B's block at (1, 1) lies inside A's range but does not matter: only A's three blocks are
    // mirrored, and (2, 1) stays empty.
    EXPECT_TRUE(model.TryFold(0, RIGHT));
    EXPECT_THAT(Shown(model), ElementsAre("-B..", "----", "AB-A", "AAAA"));
    Undo(model);
    EXPECT_THAT(Shown(model), ElementsAre("-B..", "----", "AB--", "AA--"));
}

TEST(FoldingBlocks, AHintClearsTheColoursInItsWayAndSurvivesAReset) {
    auto model = Board({"AaBb", "aaCc"});
    // B now covers (1, 1), a tip cell of A, while C already lies in its place.
    ASSERT_TRUE(model.TryFold(1, LEFT) && model.TryFold(2, RIGHT) && model.TryFold(0, DOWN));
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("AAB-", "AACC"));
    // The hint sends B back to its start and drops the folds of A and B from the list, so that a
    // later undo finds only the fold of C, which was not in the way.
    EXPECT_THAT(model.lstOperation, ElementsAre(FieldsAre(2, RIGHT)));

    model.Reset();
    // Reset takes C back to its start block, but the hinted A keeps its tip cells.
    EXPECT_THAT(Shown(model), ElementsAre("AAB-", "AAC-"));
    EXPECT_TRUE(model.lstOperation.empty());

    // This fold puts B on its own tip cell, so the next hint skips B and goes to C.
    ASSERT_TRUE(model.TryFold(1, RIGHT));
    model.Tip();
    EXPECT_THAT(model.lstIsTipColor, ElementsAre(true, false, true)) << "a colour in its place needs no hint";
    EXPECT_TRUE(model.CheckGameComplete());
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("AABB", "AACC"));
}

TEST(FoldingBlocks, AnyFullBoardWins) {
    // Each colour ends on the other's tip cell, A on (0, 0) and B on (1, 1). The win asks only for
    // a full board, not for the sketched solution.
    auto model = Board({"Aa", "bB"});
    ASSERT_TRUE(model.TryFold(0, DOWN));
    EXPECT_FALSE(model.CheckGameComplete());
    ASSERT_TRUE(model.TryFold(1, UP));
    EXPECT_TRUE(model.CheckGameComplete());
}

TEST(FoldingBlocks, TheTutorialCountsEachFoldOnceAndAHintAsAllOfItsColour) {
    // The first two steps belong to colour 0. One fold moves the index to 1 and the undo back to
    // 0, while the hint finishes the colour and jumps to 2.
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
    // Without a guide the index is -1, which differs from 0, a guide not yet begun.
    EXPECT_EQ(Board({"Aa"}).currGuideIndex, -1);
}

TEST(FoldingBlocks, UnsoundStagesAreRefused) {
    using Level = FoldingBlocksLevelData;
    // Each entry spoils a good stage in one way and names a part of the expected message. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const std::pair<void (*)(Level&), const char*> cases[]{
        {[](Level& level) { level.width = 0; }, "0"},
        {[](Level& level) { level.lstTipGrids[0][0].y = 7; }, "7"},
        {[](Level& level) { level.lstTipGrids.pop_back(); }, "tip cells for 1"},
        {[](Level& level) { level.lstStartGrids[1].clear(); }, "no start cells"},
        {[](Level& level) { level.lstTipGrids[0][0] = level.lstStartGrids[1][0]; }, "colour 1 keeps no block"},
        {[](Level& level) { level.lstStartGrids.resize(9); }, "9 colours"},
        {[](Level& level) {
             level.lstGuideData = {{5, UP}};
         },
         "5"},
        {[](Level& level) {
             // Colour 0 starts at x 0, so a fold to the left would leave the board and the guide
             // cannot be played.
             level.lstGuideData = {{0, LEFT}};
         },
         "tutorial"},
    };
    // The unspoiled stage must be read first, or the refusals below would prove nothing about the
    // spoiling.
    ASSERT_TRUE(Level::Parse(SketchLevel({"Aa", "bB"}).ToJson()));
    for (const auto& [spoil, reason] : cases) {
        // A fresh stage for each case keeps one flaw from leaking into the next.
        Level level = SketchLevel({"Aa", "bB"});
        spoil(level);
        const Result<Level> read = Level::Parse(level.ToJson());
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.error(), HasSubstr(reason));
    }
}

// Every tip cell is entered after every start cell, and a later entry takes a cell over.
TEST(FoldingBlocks, CellsListedTwiceAndColoursWithoutTipCellsAreRead) {
    using Level = FoldingBlocksLevelData;
    using Ranges = std::vector<std::array<int, 4>>;
    struct Case {
        const char* what;
        Level level;
        Rows shown;   // At the start, when it is read.
        Ranges range; // Of each colour: x, y, width and height.
        const char* refusal = "";
    };
    // In the case of a start cell of two colours, cell 1 is entered for A and then for B, so B
    // keeps it and A's range shrinks to cell 0. A cell that no list names is a hole, and a colour
    // that loses all its start cells has the stage refused.
    const Case cases[]{
        {"a colour without tip cells",
         {.width = 3, .height = 1, .lstStartGrids = {{{0, 0}}, {{2, 0}}}, .lstTipGrids = {{}, {{1, 0}}}},
         {"A-B"},
         {{0, 0, 0, 0}, {2, 0, 0, 0}}},
        {"no colour with tip cells",
         {.width = 1, .height = 1, .lstStartGrids = {{{0, 0}}}, .lstTipGrids = {{}}},
         {"A"},
         {{0, 0, 0, 0}}},
        {"a start cell that is its own tip cell too",
         {.width = 4, .height = 1, .lstStartGrids = {{{0, 0}, {1, 0}}}, .lstTipGrids = {{{1, 0}, {2, 0}, {3, 0}}}},
         {"A---"},
         {{0, 0, 0, 0}}},
        {"a start cell that is another colour's tip cell",
         {.width = 4,
          .height = 1,
          .lstStartGrids = {{{0, 0}}, {{2, 0}, {3, 0}}},
          .lstTipGrids = {{{1, 0}, {2, 0}}, {}}},
         {"A--B"},
         {{0, 0, 0, 0}, {3, 0, 0, 0}}},
        {"a start cell of two colours",
         {.width = 5,
          .height = 1,
          .lstStartGrids = {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}},
          .lstTipGrids = {{{3, 0}}, {{4, 0}}}},
         {"ABB--"},
         {{0, 0, 0, 0}, {1, 0, 1, 0}}},
        {"a tip cell of two colours",
         {.width = 3, .height = 1, .lstStartGrids = {{{0, 0}}, {{2, 0}}}, .lstTipGrids = {{{1, 0}}, {{1, 0}}}},
         {"A-B"},
         {{0, 0, 0, 0}, {2, 0, 0, 0}}},
        {"a cell twice in one list",
         {.width = 2, .height = 2, .lstStartGrids = {{{0, 0}, {0, 0}, {0, 1}}}, .lstTipGrids = {{{1, 0}, {1, 0}}}},
         {"A.", "A-"},
         {{0, 0, 0, 1}}},
        {"a colour whose only start cell is a tip cell too",
         {.width = 3, .height = 1, .lstStartGrids = {{{0, 0}}, {{2, 0}}}, .lstTipGrids = {{{1, 0}}, {{0, 0}}}},
         {},
         {},
         "colour 0 keeps no block"},
        {"a colour whose start cells all belong to a later one",
         {.width = 3, .height = 1, .lstStartGrids = {{{0, 0}}, {{0, 0}, {1, 0}}}, .lstTipGrids = {{{2, 0}}, {}}},
         {},
         {},
         "colour 0 keeps no block"},
        {"a colour without start cells",
         {.width = 2, .height = 1, .lstStartGrids = {{{0, 0}}, {}}, .lstTipGrids = {{}, {{1, 0}}}},
         {},
         {},
         "colour 1 has no start cells"},
        {"a tip cell off the board",
         {.width = 2, .height = 1, .lstStartGrids = {{{0, 0}}}, .lstTipGrids = {{{2, 0}}}},
         {},
         {},
         "2"},
    };
    for (const Case& stage : cases) {
        const Result<Level> read = Level::Parse(stage.level.ToJson());
        // A case with a refusal has no board to compare, so it ends here.
        if (*stage.refusal) {
            EXPECT_THAT(read ? "" : read.error(), HasSubstr(stage.refusal)) << stage.what;
            continue;
        }
        ASSERT_TRUE(read) << stage.what << ": " << read.error();
        const FoldingBlocksGameModel model(*read);
        EXPECT_EQ(Shown(model), stage.shown) << stage.what;
        Ranges ranges;
        for (const BlocksRange& range : model.lstBlocksRange)
            ranges.push_back({range.x, range.y, range.width, range.height});
        // Ranges follow the blocks that are really left, not the listed start cells: a B listed at
        // 2 and 3 that loses 2 to a tip cell has its range at 3.
        EXPECT_EQ(ranges, stage.range) << stage.what;
    }
}

TEST(FoldingBlocks, AColourWithoutTipCellsIsAtHomeOnItsStartCells) {
    const auto read = FoldingBlocksLevelData::Parse(R"({"width": 3, "height": 1,
        "lstStartGrids": [[{"x": 0, "y": 0}], [{"x": 2, "y": 0}]], "lstTipGrids": [[], [{"x": 1, "y": 0}]]})");
    ASSERT_TRUE(read) << read.error();
    FoldingBlocksGameModel model(*read);
    // A spreads to cell 1, which fills the board but takes B's tip cell.
    ASSERT_TRUE(model.TryFold(0, RIGHT));
    EXPECT_TRUE(model.CheckGameComplete()) << "any full board wins";
    // A is now larger than its start cells, so it counts as out of place and is hinted before B.
    // Its hint just takes it back to cell 0.
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("A-B"));
    EXPECT_THAT(model.lstIsTipColor, ElementsAre(true, false));
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("ABB"));
    // One fold of A fills the board too, but the answer must bring the colours to their tip cells,
    // so it folds B.
    EXPECT_THAT(*FindAnswer(*read), ElementsAre(FieldsAre(1, LEFT)));
}

TEST(FoldingBlocks, AStartCellListedAgainStaysEmptyThroughUndoResetAndHints) {
    const auto read = FoldingBlocksLevelData::Parse(R"({"width": 4, "height": 1,
        "lstStartGrids": [[{"x": 0, "y": 0}, {"x": 1, "y": 0}]],
        "lstTipGrids": [[{"x": 1, "y": 0}, {"x": 2, "y": 0}, {"x": 3, "y": 0}]]})");
    ASSERT_TRUE(read) << read.error();
    FoldingBlocksGameModel model(*read);
    // Cell 1 is listed as a start and as a tip cell, so it begins empty and the fold can enter it.
    // The undo must empty it again rather than restore it from the start list.
    ASSERT_TRUE(model.TryFold(0, RIGHT));
    EXPECT_THAT(Shown(model), ElementsAre("AA--"));
    Undo(model);
    EXPECT_THAT(Shown(model), ElementsAre("A---"));
    // The blocks double each time: 0 goes to 1, then 0 and 1 go to 3 and 2.
    ASSERT_TRUE(model.TryFold(0, RIGHT) && model.TryFold(0, RIGHT));
    EXPECT_THAT(Shown(model), ElementsAre("AAAA"));
    model.Tip();
    EXPECT_THAT(model.lstIsTipColor, ElementsAre(false)) << "it lies in its place";

    model.Reset();
    EXPECT_THAT(Shown(model), ElementsAre("A---"));
    EXPECT_THAT(model.lstBlocksRange[0], FieldsAre(0, 0, 0, 0));
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("AAAA"));
    EXPECT_THAT(*FindAnswer(*read), ElementsAre(FieldsAre(0, RIGHT), FieldsAre(0, RIGHT)));
}

TEST(FoldingBlocks, AHintDoesNotTakeBackAnEarlierOneOnACellThatBothList) {
    // Both colours list (1, 0) as a tip cell. The first hint gives it to A and the second to B,
    // and A still keeps (0, 0) and (0, 1) instead of going back to its start.
    const FoldingBlocksLevelData level{.width = 4,
                                       .height = 2,
                                       .lstStartGrids = {{{0, 0}}, {{2, 0}}},
                                       .lstTipGrids = {{{0, 1}, {1, 0}}, {{1, 0}, {3, 0}}}};
    ASSERT_TRUE(FoldingBlocksLevelData::Parse(level.ToJson()));
    FoldingBlocksGameModel model(level);
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("A...", "AAB-"));
    model.Tip();
    EXPECT_THAT(Shown(model), ElementsAre("A...", "ABBB"));
    EXPECT_TRUE(model.CheckGameComplete());
}

TEST(FoldingBlocks, TheAnswerIsFoundFromTheTipCells) {
    // From cell 1 only LEFT can come first: after RIGHT the range spans 1 to 2, and either further
    // fold would leave the four cells.
    EXPECT_THAT(*FindAnswer(SketchLevel({"aAaa"})), ElementsAre(FieldsAre(0, LEFT), FieldsAre(0, RIGHT)));
    // Each fold doubles the blocks, so one block grows to 2 or 4 and cannot cover exactly three
    // cells.
    EXPECT_FALSE(FindAnswer(SketchLevel({"Aaa"})));
}

} // namespace
} // namespace mirvel::grid_puzzles
