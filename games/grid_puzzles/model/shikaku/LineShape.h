#pragma once

#include "games/grid_puzzles/model/shikaku/ShikakuLevelData.h"

// Lines as matrices of straight links, which is how both shapes and painted regions are compared.
namespace mirvel::grid_puzzles {

// 0 outside the matrix.
int LinksAt(const LinkMatrix& matrix, ShikakuGridPosition at);

// The cells with a single link, line by line.
ShikakuPositions EndsOf(const LinkMatrix& matrix);

// True when the region, walked from one of its ends, turns as the shape does. Arm lengths do not count:
//
//   # .        # . . .
//   # #   =    # . . .
//              # # # #
bool MatchesShape(const LinkMatrix& region, const ShikakuShapeData& shape, const ShikakuTargetGridData& target);

} // namespace mirvel::grid_puzzles
