#pragma once

#include <functional>

#include "games/line_connect/model/flow/FlowBoard.h"

namespace mirvel::line_connect {

// Whether a path may go on to a neighbour of its tail.
using CanLink = std::function<bool(const FlowPath& path, int gridIndex)>;

// Extends a path from its tail to a cell, round its own cells and whatever `canLink` refuses.
// False, leaving the path as it was, when there is no route.
bool AStarAutoLink(const FlowBoard& board, FlowPath& path, int endIndex, const CanLink& canLink);

} // namespace mirvel::line_connect
