#include <gmock/gmock.h>

#include "games/sudoku/model/SudokuStage.h"
#include "games/sudoku/model/solver/Solver.h"
#include "tools/stages/sudoku/Backtracking.h"

namespace mirvel::sudoku {
namespace {

// Empties a cell and its mirror through the centre together, as long as the solution stays unique.
// It makes puzzles of another kind than the shipped ones, which are dug one cell at a time.
std::string DigInPairs(std::string code, Random& random) {
    std::array<int, CELL_COUNT / 2 + 1> order{};
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    for (const int cell : order) {
        const int mirror = CELL_COUNT - 1 - cell;
        const std::string before = code;
        code[cell] = code[mirror] = Sudoku::EMPTY_MARK;
        if (CountSolutions(code) != 1)
            code = before;
    }
    return code;
}

// Every technique is tried on every board that the solver passes through, not only the one that it picks,
// so that the rare ones are put to the test too.
TEST(FreshPuzzles, NoTechniquePlacesAWrongDigitOrRemovesATrueNote) {
    constexpr int PUZZLES = 120;
    Random random(20411);
    std::map<SolutionType, int> stepsSeen;
    for (int puzzle = 0; puzzle < PUZZLES; ++puzzle) {
        const std::string answer = FillRandomGrid(random);
        const SudokuStage stage{puzzle % 2 == 0 ? Dig(answer, 0, random) : DigInPairs(answer, random), answer};
        ASSERT_EQ(CountSolutions(stage.code), 1);
        SCOPED_TRACE(stage.code);

        Solver solver;
        const bool finished = solver.Solve(Sudoku(stage.code), {.solveAll = true, .autoCandidate = true});
        for (const SolutionPtr& taken : solver.lstSolution()) {
            const Sudoku& board = taken->rawSudoku();
            for (int type = 1; type <= ToInt(SolutionType::MAX); ++type) {
                const SolutionPtr step = Solver::TrySolve(board, static_cast<SolutionType>(type));
                if (!step)
                    continue;
                ++stepsSeen[step->solutionType()];
                const Sudoku& after = step->solvedSudoku();
                ASSERT_FALSE(after.IsEqual(board)) << step->solutionName() << " changed nothing";
                ASSERT_THAT(stage.CheckErrorNum(after), testing::IsEmpty()) << step->solutionName();
                ASSERT_THAT(stage.CheckLackCandidate(after), testing::IsEmpty()) << step->solutionName();
            }
        }
        if (finished) {
            EXPECT_TRUE(stage.IsSolved(solver.lstSolution().back()->solvedSudoku()));
        }
    }
    // Otherwise the test would say nothing about a technique.
    for (int type = 1; type <= ToInt(SolutionType::MAX); ++type)
        EXPECT_GT(stepsSeen[static_cast<SolutionType>(type)], 0) << "no step of technique " << type;
}

} // namespace
} // namespace mirvel::sudoku
