// The fish and the wings: small patterns that force a digit into one of their ends, so that it
// leaves every cell that sees those ends.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

// Two rows have a digit only in the same two columns, so it leaves the rest of those columns. Or the other way round.
class XWingSolution final : public ISolution {
public:
    XWingSolution() : ISolution(SolutionType::X_WING) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// Two cells with the notes {d, w} each see one end of a strong link of d, so one of them is w.
class WWingSolution final : public ISolution {
public:
    WWingSolution() : ISolution(SolutionType::W_WING) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A pivot {x, y} sees the wings {x, z} and {y, z}, so one of the wings is z.
class XYWingSolution final : public ISolution {
public:
    XYWingSolution() : ISolution(SolutionType::XY_WING) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

// A pivot {x, y, z} sees the wings {x, z} and {y, z}, so one of the three is z.
class XYZWingSolution final : public ISolution {
public:
    XYZWingSolution() : ISolution(SolutionType::XYZ_WING) {}
    std::string solutionName() const override;

private:
    Finding Find(const Sudoku& board) override;
};

} // namespace mirvel::sudoku
