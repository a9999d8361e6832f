#pragma once

#include "engine/core/Random.h"
#include "games/tangram_block/model/tangram/TangramLevelData.h"
#include "tools/stages/tangram_block/Lattice.h"

namespace mirvel::stages {

struct DissectionOptions {
    Grid grid;
    int pieces = 3;
    IVec2 largestPiece{}; // In cells.
    int merges = 0;       // Straight cuts leave plain pieces; each merge of two makes a more crooked one.
};

// A stage whose container is the region: it is cut along straight lines into fragments of half cells, and the pieces
// grow by joining those. Fails when a piece comes out too large, too small, too jagged or with a hole.
Result<tangram::TangramLevelData> Dissect(const Cover& region, const DissectionOptions& options, Random& random);

// Adds a piece that is given where it lies in the solution.
void AddSolvedPiece(tangram::TangramLevelData& level, const Polygon& solved);
// Drops the noise of arithmetic, so that packs stay short.
Point Tidied(Point point);

} // namespace mirvel::stages
