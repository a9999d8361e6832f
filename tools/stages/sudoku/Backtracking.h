// Trial-and-error search over board codes. It makes puzzles and proves that they have one solution;
// how hard they are for a person is the step solver's business.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace mirvel::sudoku {

// 0, 1, or 2 for "more than one". The code must be valid; its givens may conflict.
int CountSolutions(std::string_view code);

// The code of a random solved board.
std::string FillRandomGrid(Random& random);

// Empties cells in random order while the solution stays unique, until `givens` are left or none can go.
std::string Dig(std::string code, int givens, Random& random);

} // namespace mirvel::sudoku
