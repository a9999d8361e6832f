// The three techniques that place a digit. Each looks at the placed digits first ("by sight"); the naked
// and the hidden single then fall back on the notes, unless they were made with `isIntuition`.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

// The last empty cell of a house.
class FullHouseSolution final : public ISolution {
public:
    FullHouseSolution() : ISolution(SolutionType::FULL_HOUSE) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A cell that can take only one digit.
class NakedSingleSolution final : public ISolution {
public:
    explicit NakedSingleSolution(bool isIntuition) : ISolution(SolutionType::NAKED_SINGLE, isIntuition) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A digit that has only one place in a house.
class HiddenSingleSolution final : public ISolution {
public:
    explicit HiddenSingleSolution(bool isIntuition) : ISolution(SolutionType::HIDDEN_SINGLE, isIntuition) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

} // namespace mirvel::sudoku
