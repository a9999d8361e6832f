/*
 * Tests the sliding block puzzle from its JSON form through the model to the solver. Boards are
 * mostly drawn as rows of letters, and the solver's steps are compared with hand-made answers.
 * Random boards are also solved by a plain exhaustive search, and the solver's steps are replayed
 * in the model to see that they are legal and free the red block. The remaining tests cover the
 * depth limit, the sharing of work among workers and the answer that arrives through the frame
 * loop.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/core/Format.h"
#include "engine/loop/BackgroundWork.h"
#include "games/escape_moonie/model/escape/EscapeModel.h"
#include "games/escape_moonie/model/escape/EscapeSolver.h"
#include "tests/games/escape_moonie/EscapeBoards.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace mirvel::escape {
namespace {

using enum EscapeDirection;
using testing::ElementsAre;
using testing::HasSubstr;

// Starts the search without a callback and calls Finish, so the result can be read at once and no
// frames have to be stepped. No value means that the red block cannot get out within the solver's
// limits.
std::optional<std::vector<SolveStep>> Solve(const EscapeMap& map) {
    EscapeSolver solver(map.StartMapInfo(), map);
    solver.TrySolve();
    solver.Finish();
    return solver.canEscape() ? std::optional(solver.GetSolveStep()) : std::nullopt;
}

// An upright block hangs from the top into the red block's way, and leaves it only by going all the way down.
EscapeMap Shaft(int moves) {
    // The board is three cells wide and twice as high as the block, so there is just enough room
    // below. Shaft(5) has ten rows, the block fills rows 0 to 4, and the exit is cell 14 at the
    // end of row 4. Moves must be at least 2, because DrawBoard reads a second cell of every
    // block.
    std::vector<std::string> rows(2 * moves, "...");
    for (int row = 0; row < moves; ++row)
        rows[row] = "..B";
    // Has to follow the loop, which also writes this row and would wipe out the red block.
    rows[moves - 1] = "AAB";
    return DrawBoard(rows, moves * 3 - 1);
}

TEST(EscapeMap, RefusesWhatTheRulesCannotPlay) {
    const std::string good = DrawBoard({"AA.B", "...B", "...."}, 3).ToJson();
    // Every flaw below is a replacement in this text. If it were refused itself or written
    // differently, the cases would prove nothing.
    ASSERT_EQ(EscapeMap::Parse(good)->ToJson(), good);
    // The board is four cells wide and three high. [3,4] are neighbours by number but lie in
    // different rows, and [11,15] leaves the board, which ends at 11. [1,5] is a proper upright
    // block but shares cell 1 with the red one. An exit on 2 lies inside the row instead of at its
    // end. The empty reason of the last case matches any error text.
    const std::vector<std::array<const char*, 3>> flaws{
        {R"("idx":1)", R"("idx":0)", "repeated"},   {R"("idx":1)", R"("idx":-1)", "negative"},
        {"[3,7]", "[11,15]", "along its axis"},     {"[3,7]", "[3,11]", "along its axis"},
        {"[0,1]", "[3,4]", "along its axis"},       {"[3,7]", "[]", "along its axis"},
        {"[3,7]", "[1,5]", "cover cell 1"},         {R"("escape":true)", R"("escape":false)", "one red"},
        {R"("mapOut":3)", R"("mapOut":2)", "exit"}, {R"("direction":3)", R"("direction":4)", "unknown"},
        {R"("width":4)", R"("width":0)", ""}};
    for (const auto& [from, to, reason] : flaws) {
        const Result<EscapeMap> map = EscapeMap::Parse(ReplaceAll(good, from, to));
        ASSERT_FALSE(map) << to;
        EXPECT_THAT(map.error(), HasSubstr(reason));
    }
}

TEST(EscapeModel, BlocksSlideInTheirRunUntilTheWayIsClearAndResetBringsThemBack) {
    EscapeModel model;
    model.InitEscapeData(DrawBoard({".B.CC.", ".B....", "AA...D", ".....D"}, 17), 1, 1);
    // The run holds the block's own cells and the free ones it can reach. Block 2 stands on 3 and
    // 4 and can slide from 2, next to block 1, to the edge at 5. Block 1 has no room, as the red
    // block lies right below it.
    EXPECT_THAT(model.GetRectIndxs(2), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(model.GetRectIndxs(1), ElementsAre(1, 7));
    EXPECT_THAT(model.GetRectIndxs(3), ElementsAre(5, 11, 17, 23));
    EXPECT_EQ(model.GetEscaper(2).color, EscapeColor::Yellow);
    EXPECT_FALSE(model.CanEscape()) << "a block stands on the exit";
    // Nothing has moved yet, so there is nothing to reset.
    EXPECT_FALSE(model.Reset());

    // A negative distance goes up or left: two rows of six cells take the block from 17 and 23 to
    // 5 and 11. The board has to be refreshed after the move, or CanEscape would still see the old
    // one.
    model.MoveEscaper(3, -2);
    model.RefrehMapInfo();
    EXPECT_TRUE(model.CanEscape());
    EXPECT_THAT(EscapeTool::GetMapKey(model.GetMapInfo()), testing::StartsWith("-1|1|-1|2|2|3|"));
    EXPECT_TRUE(model.Reset());
    EXPECT_EQ(model.GetMapInfo(), model.map.StartMapInfo());
}

TEST(EscapeSolver, FindsTheShortestWayToEachSideInTheFewestSteps) {
    // A SolveStep holds the block, the number of cells and the direction. Moves of one block in
    // one direction are merged, so three cells down count as a single step.
    EXPECT_THAT(*Solve(DrawBoard({"..B", "..B", "AAB", "...", "...", "..."}, 8)), ElementsAre(SolveStep{1, 3, Down}));
    EXPECT_THAT(*Solve(DrawBoard({"B..", "BAA", "...", "..."}, 3)), ElementsAre(SolveStep{1, 2, Down}));
    EXPECT_THAT(*Solve(DrawBoard({".BB", "..A", "..A"}, 2)), ElementsAre(SolveStep{1, 1, Left}));
    EXPECT_THAT(*Solve(DrawBoard({"A..", "A..", "BB."}, 6)), ElementsAre(SolveStep{1, 1, Right}));
    // Up takes two moves as well, but of two blocks.
    EXPECT_THAT(*Solve(DrawBoard({".CC", "..B", "AAB", "...", "..."}, 8)), ElementsAre(SolveStep{1, 2, Down}));
    // The block fills the whole height of the board and cannot move.
    EXPECT_FALSE(Solve(DrawBoard({"AAB", "..B"}, 2)));
}

TEST(EscapeSolver, SearchesFortyNineLayersAndNoMore) {
    // Each layer of the search moves one block by one cell, so a block that must go down 49 cells
    // needs 49 layers.
    EXPECT_THAT(*Solve(Shaft(49)), ElementsAre(SolveStep{1, 49, Down}));
    EXPECT_FALSE(Solve(Shaft(50)));
}

TEST(EscapeSolver, SolvesABoardThatTakesMoreThanOneWord) {
    EscapeMap map{40, 20, 39};
    // These sixteen blocks are not needed for the solution. Each has 39 places in its row of 40,
    // and together that makes more combinations than 64 bits can hold. Their ids are the row
    // numbers from 4 on, which leaves 0 to 2 for the blocks that matter.
    for (int row = 4; row < map.height; ++row)
        map.cellData.push_back({row, MoveDirection::Horizontal, {row * 40, row * 40 + 1}});
    map.cellData.push_back({0, MoveDirection::Horizontal, {0, 1}, true});
    map.cellData.push_back({1, MoveDirection::Vertical, {2, 42}});
    map.cellData.push_back({2, MoveDirection::Horizontal, {82, 83}});
    ASSERT_GT(StateSpace(map).words(), 1u);
    // Block 1 has to go down from 2 and 42 but is stopped by block 2 on cell 82. One cell to the
    // right is enough to clear it, while the left would take two.
    EXPECT_THAT(*Solve(map), ElementsAre(SolveStep{2, 1, Right}, SolveStep{1, 1, Down}));
}

// The plainest search there is: whole boards, every single-cell move, no pruning. Gives the fewest cells to freedom.
std::optional<int> CountCellsByBrute(const EscapeMap& map) {
    const int red = map.RedBlock().idx;
    std::set<std::string> seen{EscapeTool::GetMapKey(map.StartMapInfo())};
    std::vector<MapInfo> layer{map.StartMapInfo()};
    for (int depth = 1; depth < EscapeSolver::MAX_TRY_CNT && !layer.empty(); ++depth) {
        std::vector<MapInfo> next;
        for (const MapInfo& board : layer) {
            for (const EscapeCell& block : map.cellData) {
                // The cells are collected in rising order, so the front is the top or left end of
                // the block and the back is the other end.
                std::vector<int> cells;
                for (int cell = 0; cell < static_cast<int>(board.size()); ++cell) {
                    if (board[cell] == block.idx)
                        cells.push_back(cell);
                }
                const int stride = map.Stride(block.direction);
                const std::vector<int> line = map.Line(cells.front(), block.direction);
                // A move by one cell changes only the two ends of a block: the cell ahead is
                // filled and the one at the far end becomes free.
                for (const auto& [target, vacated] : {std::pair(cells.front() - stride, cells.back()),
                                                      std::pair(cells.back() + stride, cells.front())}) {
                    // The line is checked first, because the target may lie outside the board or,
                    // by its number, in the next row. Only a cell on the block's own line may be
                    // used as an index.
                    if (std::ranges::find(line, target) == line.end() || board[target] != FREE_CELL)
                        continue;
                    MapInfo moved = board;
                    moved[target] = block.idx;
                    moved[vacated] = FREE_CELL;
                    // Boards are visited layer by layer, so the first free way found has the
                    // fewest cells and the search can stop here.
                    if (EscapeTool::CanEscape(moved, red, map))
                        return depth;
                    if (seen.insert(EscapeTool::GetMapKey(moved)).second)
                        next.push_back(std::move(moved));
                }
            }
        }
        layer = std::move(next);
    }
    // Reached when no new boards are left or when the depth limit ends the search. The limit is
    // the solver's own constant, so both give up on the same boards.
    return std::nullopt;
}

// Boards of any size and crowd, not only those the generator likes.
EscapeMap RandomBoard(std::mt19937& random) {
    const int width = std::uniform_int_distribution(4, 6)(random);
    const int height = std::uniform_int_distribution(4, 6)(random);
    EscapeMap map{width, height, 0};
    MapInfo board(width * height, FREE_CELL);
    // Tries one random place and changes nothing when it fails, so the caller can simply try
    // again.
    const auto tryPlace = [&](MoveDirection axis, int length, bool red) {
        const int stride = map.Stride(axis);
        const int cell = std::uniform_int_distribution(0, width * height - 1)(random);
        const std::vector<int> line = map.Line(cell, axis);
        const int at = static_cast<int>(std::ranges::find(line, cell) - line.begin());
        // The block starts at the chosen cell and would run past the end of its row or column.
        if (at + length > static_cast<int>(line.size()))
            return false;
        std::vector<int> cells;
        for (int piece = 0; piece < length; ++piece)
            cells.push_back(cell + piece * stride);
        if (std::ranges::any_of(cells, [&](int each) { return board[each] != FREE_CELL; }))
            return false;
        // Ids are given in the order of placing, so they match the positions in cellData.
        const int id = static_cast<int>(map.cellData.size());
        for (const int each : cells)
            board[each] = id;
        map.cellData.push_back({id, axis, cells, red});
        // The exit is one of the two ends of the red block's own line.
        if (red)
            map.mapOut = random() % 2 ? line.front() : line.back();
        return true;
    };
    const auto randomAxis = [&] { return random() % 2 ? MoveDirection::Horizontal : MoveDirection::Vertical; };
    // The red block anywhere in the order, since the search takes blocks in that order.
    const int blocks = std::uniform_int_distribution(3, width * height / 3)(random);
    const int redAt = std::uniform_int_distribution(0, blocks - 1)(random);
    // A crowded board may have no room for another block, so the number of attempts is limited.
    // When it is the red block's turn, it is tried until it fits, because the count does not grow
    // before that.
    for (int attempt = 0; attempt < 400 && static_cast<int>(map.cellData.size()) < blocks; ++attempt) {
        const bool red = static_cast<int>(map.cellData.size()) == redAt;
        tryPlace(randomAxis(), red ? 2 : 2 + random() % 2, red);
    }
    // The attempts may run out before the red block is placed. Such a board is useless, and a new
    // one is drawn.
    return std::ranges::any_of(map.cellData, &EscapeCell::escape) ? map : RandomBoard(random);
}

TEST(EscapeSolver, NeedsNoMoreCellsThanAnExhaustiveSearchAndItsStepsReallyFreeTheWay) {
    // The fixed seed repeats the same boards in each run. They can still differ between standard
    // libraries, which are free in how they build their distributions.
    std::mt19937 random(11);
    int solved = 0;
    int hopeless = 0;
    for (int board = 0; board < 2000 && solved < 120; ++board) {
        const EscapeMap map = RandomBoard(random);
        // A board that is already open needs no search and would say nothing about the steps.
        if (EscapeTool::CanEscape(map.StartMapInfo(), map.RedBlock().idx, map))
            continue;
        const std::optional<int> fewest = CountCellsByBrute(map);
        const std::optional<std::vector<SolveStep>> steps = Solve(map);
        ASSERT_EQ(steps.has_value(), fewest.has_value()) << map.ToJson();
        if (!steps) {
            ++hopeless;
            continue;
        }
        ++solved;
        EscapeModel model;
        model.InitEscapeData(map, 1, 1);
        int cells = 0;
        for (const SolveStep& step : *steps) {
            // Asked before every step, so a solution that goes on after the way is clear fails
            // too.
            ASSERT_FALSE(model.CanEscape()) << "a step too many in " << map.ToJson();
            // The run is the stretch the block can slide through at this moment. A cell outside it
            // would mean passing through another block or the edge.
            const std::vector<int> run = model.GetRectIndxs(step.escaperIndex);
            for (const int cell : model.ShiftedCells(step.escaperIndex, step.SignedCells()))
                ASSERT_NE(std::ranges::find(run, cell), run.end()) << "a block jumps in " << map.ToJson();
            model.MoveEscaper(step.escaperIndex, step.SignedCells());
            // The next step asks for its run on the board as it is after this one.
            model.RefrehMapInfo();
            cells += step.moveStepCnt;
        }
        EXPECT_TRUE(model.CanEscape()) << map.ToJson();
        // The steps may differ from those of the exhaustive search, but their cells must add up to
        // the same number.
        EXPECT_EQ(cells, *fewest) << map.ToJson();
    }
    // Both kinds must be well represented for this to mean anything.
    EXPECT_EQ(solved, 120);
    // Without enough hopeless boards, a solver that wrongly finds a way out could go unnoticed.
    EXPECT_GT(hopeless, 20);
}

TEST(EscapeSolver, SharesALayerAmongAtMostFourWorkers) {
    // The batch size is a quarter of the states, rounded up. Five states give batches of 2, 2 and
    // 1, so three workers, while ten give 3, 3, 3 and 1. The layer starts at 7 to show that the
    // batches hold positions in the whole list and do not count from zero.
    for (const auto& [states, workers] : std::map<int, size_t>{{1, 1}, {4, 4}, {5, 3}, {8, 4}, {9, 3}, {10, 4}}) {
        const auto batches = EscapeSolver::SplitLayer(7, 7 + states);
        EXPECT_EQ(batches.size(), workers) << states;
        EXPECT_EQ(batches.back().end, 7 + states);
    }
}

TEST(EscapeSolver, AnswersOnceThroughThePollButNeverWhenOpenOrDisposed) {
    const LogCapture log;
    int answers = 0;
    // Disposes of the solver from inside its own callback, which has to be allowed.
    const auto onComplete = [&](EscapeSolver& solver) {
        ++answers;
        solver.Dispose();
    };
    // The first board has a solution, the second is open from the start, and the third has a huge
    // number of positions and no way out.
    const std::array maps{Shaft(5), DrawBoard({"AA."}, 2), VastHopelessBoard()};
    EscapeSolver solving(maps[0].StartMapInfo(), maps[0]);
    EscapeSolver open(maps[1].StartMapInfo(), maps[1]);
    EscapeSolver abandoned(maps[2].StartMapInfo(), maps[2]);
    for (EscapeSolver* solver : {&solving, &open, &abandoned})
        solver->TrySolve(Detached{onComplete});

    for (int frame = 0; frame < 60; ++frame) {
        // Lets the workers finish what they have before each frame, so the test does not depend on
        // how fast they are.
        BackgroundWork::WaitUntilIdle();
        StepFrames(1);
        if (frame == 10)
            abandoned.Dispose();
    }
    // Only the first solver has answered. The open one logs a warning instead of calling back, and
    // the one disposed of at frame 10 stays silent for the remaining frames.
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(solving.GetSolveStep(), ElementsAre(SolveStep{1, 5, Down}));
    EXPECT_TRUE(open.canEscape());
    EXPECT_THAT(log.warnings, ElementsAre("@EscaperSolver->TrySolve it already can escape!"));
}

} // namespace
} // namespace mirvel::escape
