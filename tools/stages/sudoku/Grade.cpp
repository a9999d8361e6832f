/*
 * Runs the game's solver over a puzzle and condenses its steps into a grade whose difficulty is a
 * single sortable number.
 */
#include "tools/stages/sudoku/Grade.h"

#include "games/sudoku/model/solver/Solver.h"

namespace mirvel::sudoku {
namespace {

// More than the steps of any puzzle, so that 1263 reads as technique 12 and 63 steps.
constexpr int TECHNIQUE_WEIGHT = 100;

} // namespace

Grade Grade::Of(std::string_view code) {
    Grade grade;
    grade.reached = Sudoku(code);
    Solver solver;
    solver.Solve(grade.reached, {.solveAll = true, .autoCandidate = true});
    grade.steps = solver.lstSolution();
    // Without steps there is no maximum to take; `reached` then stays the board as given.
    if (grade.steps.empty())
        return grade;

    const SolutionPtr hardestStep = std::ranges::max(grade.steps, {}, &ISolution::solutionType);
    grade.reached = grade.steps.back()->solvedSudoku();
    grade.hardest = hardestStep->solutionType();
    grade.hardestName = hardestStep->solutionName();
    return grade;
}

int Grade::difficulty() const {
    // The cap keeps many steps from passing for a harder technique: technique 12 with 150 steps
    // gives 1299.
    return static_cast<int>(hardest) * TECHNIQUE_WEIGHT + std::min<int>(std::ssize(steps), TECHNIQUE_WEIGHT - 1);
}

} // namespace mirvel::sudoku
