/*
 * Times two kinds of work on the last stage of one sudoku pack: finding the next hint on a chosen
 * board, and solving the puzzle from its start. For the hint, the full solution is worked out
 * once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/system/Resources.h"
#include "games/sudoku/model/SudokuHint.h"
#include "games/sudoku/model/solver/Solver.h"

namespace mirvel::sudoku {
namespace {

SudokuStage HardestStage() {
    const auto pack = Json::Parse(Resources::LoadText("GameLevelData/Sudoku/4").value());
    return *SudokuStage::Parse(pack->Members().back().second.String());
}

// The dearest hint: the one for which every easier technique has to fail first.
void SudokuHardestHint(benchmark::State& state) {
    const SudokuStage stage = HardestStage();
    Solver solver;
    solver.Solve(Sudoku(stage.code), {.solveAll = true, .autoCandidate = true});
    // Takes the board of the step with the greatest solutionType; on a tie, max returns the first
    // such step.
    const Sudoku board = std::ranges::max(solver.lstSolution(), {}, &ISolution::solutionType)->rawSudoku();
    for (auto _ : state)
        benchmark::DoNotOptimize(NextHint(stage, board));
}
BENCHMARK(SudokuHardestHint)->Unit(benchmark::kMillisecond);

void SudokuWholeHardPuzzle(benchmark::State& state) {
    const Sudoku board(HardestStage().code);
    // A new Solver each time keeps one run's results out of the next.
    for (auto _ : state)
        benchmark::DoNotOptimize(Solver().Solve(board, {.solveAll = true, .autoCandidate = true}));
}
BENCHMARK(SudokuWholeHardPuzzle)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mirvel::sudoku
