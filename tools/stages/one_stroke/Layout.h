#pragma once

#include "engine/core/Random.h"
#include "tools/stages/one_stroke/Figure.h"

namespace mirvel::stages {

// A symmetric set of points to draw a figure on: a patch of a lattice, or rings. Neighbours are about 1 apart.
struct Layout {
    // One turn or reflection that leaves the points as they are.
    struct Mapping {
        std::vector<int> image;
        bool mirrors = false;
    };

    std::vector<Point> points;
    std::vector<Mapping> symmetries;             // The identity included.
    double reach = 0;                            // How far apart linked points may be.
    std::vector<int> bends;                      // Those that suit it, for the curve game.
    std::optional<std::array<int, 2>> transfers; // Images of each other, with a clear lane between them.
};

// With about that many points. An attempt may come to nothing.
Result<Layout> DraftLayout(int pointCount, bool withTransfers, Random& random);

} // namespace mirvel::stages
