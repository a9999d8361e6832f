#pragma once

#include "engine/core/Random.h"
#include "games/escape_moonie/model/moonie/MoonieLattice.h"

namespace mirvel::stages {

// Carves random slides out of solid wall. The wall behind each stop is pinned, so that every slide stays possible,
// and a slide that would make a trap is filled in again.
moonie::MoonieLattice CarveLattice(IVec2 innerSize, Random& random);

// True when the figure can come back to the start from wherever it can stop.
bool HasNoTraps(const moonie::MoonieLattice& lattice, IVec2 start);

// Takes the shortest chain of slides that paints something, again and again, for as long as there is one.
moonie::CellPath PaintGreedily(const moonie::MoonieLattice& lattice);

} // namespace mirvel::stages
