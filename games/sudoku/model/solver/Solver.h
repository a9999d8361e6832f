// Finds the next step that a person could take, trying the techniques from easiest to hardest.
// It never guesses and never changes the board it is given.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

#include <vector>

namespace mirvel::sudoku {

struct SolveOptions {
    bool solveAll = false;      // go on until the board is full or no technique applies
    bool autoCandidate = false; // rebuild the notes from the digits first
};

class Solver {
public:
    // True when a step was found or, with `solveAll`, when the steps fill the board.
    bool Solve(const Sudoku& sudoku, SolveOptions options = {});
    // Looks for one step that follows from the placed digits alone, whatever the notes say.
    bool TryIntuitionSolve(const Sudoku& sudoku);

    // Tries one technique. Null when it finds nothing.
    static SolutionPtr TrySolve(const Sudoku& sudoku, SolutionType solutionType, bool isIntuition = false);

    // The steps of the last call, in order, also when it failed half way.
    const std::vector<SolutionPtr>& lstSolution() const { return _lstSolution; }

private:
    bool AddStep(const Sudoku& board, bool isIntuition);

    std::vector<SolutionPtr> _lstSolution;
};

} // namespace mirvel::sudoku
