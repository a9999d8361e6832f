/*
 * Runs the whole solver and the hint chooser on complete boards, where the single techniques have
 * to work together. The solver tests look at which step is taken, what stays in the solution list
 * and whether each technique keeps to the known answer on real stages. The hint tests pin the
 * order of advice: mistakes first, then missing notes, then a step, and a random answer when no
 * step is found. In them std::get throws on another kind of hint, so it checks the kind as well.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/system/Resources.h"
#include "games/sudoku/model/SudokuHint.h"
#include "games/sudoku/model/solver/Solver.h"
#include "tests/games/sudoku/Boards.h"

namespace mirvel::sudoku {
namespace {

using testing::ElementsAre;

std::vector<SudokuStage> EliteStages() {
    const auto pack = Json::Parse(Resources::LoadText("GameLevelData/Sudoku/4").value());
    std::vector<SudokuStage> stages;
    for (const auto& [key, text] : pack->Members())
        stages.push_back(*SudokuStage::Parse(text.String()));
    return stages;
}

TEST(SudokuSolver, TheEasiestTechniqueWins) {
    // Row 1, column 1 is a naked single; the full house of block 9 comes later on the board.
    Solver solver;
    ASSERT_TRUE(solver.Solve(Sudoku(SolvedExcept({11, 12, 21, 22, 99}).code)));
    // Without solveAll the search ends after one step, although more cells are open.
    ASSERT_EQ(solver.lstSolution().size(), 1U);
    EXPECT_EQ(solver.lstSolution()[0]->solutionType(), SolutionType::FULL_HOUSE);
    EXPECT_EQ(solver.lstSolution()[0]->chain().elicitIndex, At(99));
}

TEST(SudokuSolver, IntuitionIgnoresTheNotes) {
    Sudoku board;
    // The lone 4 makes cell 55 a single for a solver that reads notes, while the digits on this
    // empty board prove nothing. The failed search by sight must also clear the step found before.
    board.FillCandidate(At(55), 4);
    Solver solver;
    ASSERT_TRUE(solver.Solve(board));
    EXPECT_FALSE(solver.lstSolution()[0]->isIntuition());
    EXPECT_FALSE(solver.TryIntuitionSolve(board));
    EXPECT_TRUE(solver.lstSolution().empty());
}

TEST(SudokuSolver, KeepsItsStepsWhenItGetsStuck) {
    // Row 1 lacks only its 9. Once that is placed nothing else follows, so Solve returns false but
    // keeps the one step.
    const Sudoku board = WithGivens({{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}, {17, 7}, {18, 8}});
    Solver solver;
    EXPECT_FALSE(solver.Solve(board, {.solveAll = true, .autoCandidate = true}));
    ASSERT_EQ(solver.lstSolution().size(), 1U);
    EXPECT_EQ(solver.lstSolution()[0]->solvedSudoku().GetNode(At(19)).num, 9);
}

// The solver alone shows a hard technique only the few boards on which all easier ones fail.
TEST(SudokuSolver, NoTechniqueErrsOnAnyBoardAlongTheWay) {
    for (const SudokuStage& stage : EliteStages()) {
        SCOPED_TRACE(stage.code);
        Sudoku board(stage.code);
        Solver solver;
        ASSERT_TRUE(solver.Solve(board, {.solveAll = true, .autoCandidate = true}));
        // The solver filled in the notes before its first step, so the replay must do the same or
        // the first rawSudoku would differ.
        board.AutoCandidate();
        for (const SolutionPtr& taken : solver.lstSolution()) {
            ASSERT_TRUE(taken->rawSudoku().IsEqual(board));
            // Each technique is tried on each board of the solution path, including the hard ones
            // that an easier technique would otherwise keep from being reached.
            for (int type = 1; type <= ToInt(SolutionType::MAX); ++type) {
                const SolutionPtr step = Solver::TrySolve(board, static_cast<SolutionType>(type));
                if (!step)
                    continue;
                const Sudoku& after = step->solvedSudoku();
                // A step that changes nothing would make a solver loop without progress.
                ASSERT_FALSE(after.IsEqual(board)) << step->solutionName();
                // A step may neither place a wrong digit nor strike the answer from a cell's
                // notes.
                ASSERT_TRUE(stage.CheckErrorNum(after).empty() && stage.CheckLackCandidate(after).empty())
                    << step->solutionName();
            }
            // Move on with the step the solver took, not with those tried above, so that the next
            // rawSudoku matches.
            board = taken->solvedSudoku();
        }
        EXPECT_TRUE(stage.IsSolved(board));
    }
}

TEST(SudokuHint, MistakesComeBeforeAStepAndASolvedBoardGetsNothing) {
    const SudokuStage stage = SolvedExcept({11, 19});
    Sudoku board(stage.code);
    board.FillNum(At(11), 9);
    board.FillCandidate(At(19), 9); // true, but it clashes with the wrong digit

    const auto mistakes = std::get<hint::RemoveMistakes>(NextHint(stage, board));
    EXPECT_THAT(mistakes.wrongNums, ElementsAre(At(11)));
    EXPECT_EQ(mistakes.wrongCandidates, (CandidateTable{{At(19), {9}}}));

    board.FillNum(At(11), 1);
    board = std::get<hint::Step>(NextHint(stage, board)).solution->solvedSudoku();
    EXPECT_TRUE(std::holds_alternative<hint::None>(NextHint(stage, board)));
}

TEST(SudokuHint, TheSolverReadsNotesOnlyOnceEachCellHasItsAnswerAmongThem) {
    const SudokuStage stage{std::string(CELL_COUNT, Sudoku::EMPTY_MARK), SOLVED};
    Sudoku board(stage.code);
    board.AutoCandidate();
    // Each cell has all nine notes, its answer among them, but no technique finds a hold.
    EXPECT_EQ(std::get<hint::RandomAnswer>(NextHint(stage, board)).emptyCells.size(), 81U);

    board.GetNode(At(11)).lstCandidate = {2}; // would pass for a naked single
    EXPECT_THAT(std::get<hint::FillNotes>(NextHint(stage, board)).cells, ElementsAre(At(11)));

    board.GetNode(At(11)).lstCandidate = {1};
    EXPECT_EQ(std::get<hint::Step>(NextHint(stage, board)).solution->chain().elicitNum, 1);
}

} // namespace
} // namespace mirvel::sudoku
