// Pairs, triples and quadruples in one house. Naked: k cells whose notes use only k digits. Hidden: k digits
// that have only k places. Either way those digits and those cells belong to each other.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

inline constexpr int MAX_SUBSET_SIZE = 4;

class SubsetsSolution final : public ISolution {
public:
    SubsetsSolution() : ISolution(SolutionType::SUBSETS) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

} // namespace mirvel::sudoku
