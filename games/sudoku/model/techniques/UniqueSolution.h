// Unique rectangles. Four cells in two rows, two columns and two blocks cannot all end up with the same two
// digits, for those could be swapped and a stage has only one solution. The floor is two cells that have
// just those two notes; the roof, the other two corners, has to break the pattern.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

enum class UniqueType {
    TYPE_NONE,
    TYPE_1, // only one roof cell has other notes, so it takes one of them
    TYPE_2, // the roof has one extra digit, which leaves the roof's houses
    TYPE_3, // the roof's extra digits act as one cell of a naked subset
    TYPE_4, // one of the two digits is bound to the roof, so the other leaves it
};

class UniqueSolution final : public ISolution {
public:
    UniqueSolution() : ISolution(SolutionType::UNIQUE) {}
    std::string solutionName() const override;
    UniqueType uniqueType() const { return _uniqueType; }

private:
    Finding Find(const Sudoku& board) override;

    UniqueType _uniqueType = UniqueType::TYPE_NONE;
};

} // namespace mirvel::sudoku
