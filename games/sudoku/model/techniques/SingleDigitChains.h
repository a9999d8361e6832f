// Techniques that follow one digit along two links. The heads of the links see each other and cannot
// both take the digit, so one of the tails must, and it leaves every cell that sees both tails.
//
//     tail ===== head ----- head ===== tail
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

// Two parallel links whose heads (the bases) are level and whose tails (the roofs) are not.
class SkyscraperSolution final : public ISolution {
public:
    SkyscraperSolution() : ISolution(SolutionType::SKYSCRAPER) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A link in a row and a link in a column whose heads share a block.
class StringKiteSolution final : public ISolution {
public:
    StringKiteSolution() : ISolution(SolutionType::STRING_KITE) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A link in a block and a link in a line whose heads share a line.
class TurbotFishSolution final : public ISolution {
public:
    TurbotFishSolution() : ISolution(SolutionType::TURBOT_FISH) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A link in a line, and a block whose places for the digit all lie on one row and one column.
class EmptyRectangleSolution final : public ISolution {
public:
    EmptyRectangleSolution() : ISolution(SolutionType::EMPTY_RECTANGLE) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

} // namespace mirvel::sudoku
