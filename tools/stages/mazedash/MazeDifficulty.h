#pragma once

namespace mirvel::mazedash {

// Rates the board of MazeDashModel::inst(), which must stand at its start, in swipes: the length of its answer plus
// the wrong turnings per way to win. A wrong turning counts only while it still looks hopeful, that is, while it
// has cut no open cell off from every player.
int RateDifficulty();

} // namespace mirvel::mazedash
