// All places of a digit in one house lie where a block and a line cross, so the digit leaves the rest of the
// other house. Type 1 (pointing) is observed in the block, type 2 (claiming) in the line.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

class LockedCandidatesSolution final : public ISolution {
public:
    LockedCandidatesSolution() : ISolution(SolutionType::LOCKED_CANDIDATES) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

} // namespace mirvel::sudoku
