/*
 * Turns the separate techniques into a search for the next step or for a whole solution. AddStep
 * asks TrySolve for one technique after another, and the first record that finds something is
 * appended to the list. Solve then continues from the board that this record produced, while
 * TryIntuitionSolve stops after one step. Both clear the list first, so earlier results last only
 * until the next call.
 */
#include "games/sudoku/model/solver/Solver.h"

#include "engine/core/Log.h"
#include "games/sudoku/model/techniques/LockedCandidatesSolution.h"
#include "games/sudoku/model/techniques/SingleDigitChains.h"
#include "games/sudoku/model/techniques/Singles.h"
#include "games/sudoku/model/techniques/SubsetsSolution.h"
#include "games/sudoku/model/techniques/UniqueSolution.h"
#include "games/sudoku/model/techniques/Wings.h"

namespace mirvel::sudoku {
namespace {

// Only the naked and the hidden single take `isIntuition`; for the other techniques the flag has
// no effect.
std::shared_ptr<ISolution> MakeRecord(SolutionType solutionType, bool isIntuition) {
    switch (solutionType) {
        case SolutionType::FULL_HOUSE:
            return std::make_shared<FullHouseSolution>();
        case SolutionType::NAKED_SINGLE:
            return std::make_shared<NakedSingleSolution>(isIntuition);
        case SolutionType::HIDDEN_SINGLE:
            return std::make_shared<HiddenSingleSolution>(isIntuition);
        case SolutionType::LOCKED_CANDIDATES:
            return std::make_shared<LockedCandidatesSolution>();
        case SolutionType::SUBSETS:
            return std::make_shared<SubsetsSolution>();
        case SolutionType::X_WING:
            return std::make_shared<XWingSolution>();
        case SolutionType::SKYSCRAPER:
            return std::make_shared<SkyscraperSolution>();
        case SolutionType::STRING_KITE:
            return std::make_shared<StringKiteSolution>();
        case SolutionType::TURBOT_FISH:
            return std::make_shared<TurbotFishSolution>();
        case SolutionType::EMPTY_RECTANGLE:
            return std::make_shared<EmptyRectangleSolution>();
        case SolutionType::W_WING:
            return std::make_shared<WWingSolution>();
        case SolutionType::XY_WING:
            return std::make_shared<XYWingSolution>();
        case SolutionType::XYZ_WING:
            return std::make_shared<XYZWingSolution>();
        case SolutionType::UNIQUE:
            return std::make_shared<UniqueSolution>();
    }
    // Reached by a value that has no case above. The null result makes TrySolve report no finding,
    // so AddStep simply moves on to the next type.
    Log::Error("@Solver un handle solution type!{}", static_cast<int>(solutionType));
    return nullptr;
}

} // namespace

bool Solver::Solve(const Sudoku& sudoku, SolveOptions options) {
    Sudoku board = sudoku;
    if (options.autoCandidate)
        board.AutoCandidate();
    _lstSolution.clear();

    // Ends because every step places a digit or removes a note, and none does the reverse.
    while (AddStep(board, false)) {
        // The next round must start from the solved board of the step just added; with the old
        // board the same step would be found again.
        board = _lstSolution.back()->solvedSudoku();
        if (!options.solveAll || board.IsFull())
            return true;
    }
    // With `solveAll` this also means that the techniques ran out before the board was full; the
    // steps found so far stay in the list.
    return false;
}

bool Solver::TryIntuitionSolve(const Sudoku& sudoku) {
    // A copy: the board may belong to a record that the next line drops.
    const Sudoku board = sudoku; // NOLINT(performance-unnecessary-copy-initialization)
    _lstSolution.clear();
    return AddStep(board, true);
}

SolutionPtr Solver::TrySolve(const Sudoku& sudoku, SolutionType solutionType, bool isIntuition) {
    const auto record = MakeRecord(solutionType, isIntuition);
    return record && record->Solve(sudoku) ? record : nullptr;
}

bool Solver::AddStep(const Sudoku& board, bool isIntuition) {
    // The numeric order of SolutionType is the order of trying, so renumbering the types changes
    // which step is offered first. An intuition search ends with the hidden single.
    const SolutionType hardest = isIntuition ? SolutionType::HIDDEN_SINGLE : SolutionType::MAX;
    for (int type = 1; type <= static_cast<int>(hardest); ++type) {
        if (SolutionPtr step = TrySolve(board, static_cast<SolutionType>(type), isIntuition)) {
            _lstSolution.push_back(std::move(step));
            return true;
        }
    }
    return false;
}

} // namespace mirvel::sudoku
