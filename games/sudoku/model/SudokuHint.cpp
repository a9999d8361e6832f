/*
 * Tries the kinds of help in a fixed order and returns the first that applies, ending with the
 * empty cells when the solver finds nothing. NextHint only reads the board.
 */
#include "games/sudoku/model/SudokuHint.h"

#include "games/sudoku/model/solver/Solver.h"

namespace mirvel::sudoku {

SudokuHint NextHint(const SudokuStage& stage, const Sudoku& board) {
    if (stage.IsSolved(board))
        return hint::None{};

    hint::RemoveMistakes mistakes{stage.CheckErrorNum(board), CheckErrorCandidate(board)};
    if (!mistakes.wrongNums.empty() || !mistakes.wrongCandidates.empty())
        return mistakes;

    Solver solver;
    // Comes before the check for missing notes, so a step found by intuition does not make the
    // player fill them in first.
    if (solver.TryIntuitionSolve(board))
        return hint::Step{solver.lstSolution().back()};
    if (std::vector<int> lacking = stage.CheckLackCandidate(board); !lacking.empty())
        return hint::FillNotes{std::move(lacking)};
    if (solver.Solve(board))
        return hint::Step{solver.lstSolution().back()};

    hint::RandomAnswer random;
    for (const SudokuNode& node : board.nodes())
        if (node.IsEmpty())
            random.emptyCells.push_back(node.index);
    return random;
}

CandidateTable CheckErrorCandidate(const Sudoku& board) {
    CandidateTable table;
    // With notes 1, 3 and 8 where only 3 and 8 are fillable, 1 is wrong. Cells without wrong notes
    // get no entry, so NextHint can test the table with empty().
    for (const SudokuNode& node : board.nodes())
        if (const DigitList wrong = node.lstCandidate.Without(board.GetFillableNums(node.index)); !wrong.empty())
            table[node.index] = wrong;
    return table;
}

} // namespace mirvel::sudoku
