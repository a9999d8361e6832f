#pragma once

#include <functional>
#include <set>

#include "tools/stages/colorfill/PathBoards.h"

namespace mirvel::stages {

struct MarkCounts {
    int limits = 0;
    int plainArrows = 0;
    int bentArrows = 0;
    int keys = 0;
    int locks = 0;
};

// Derives marks from a level's solution, so that the solution obeys them all. Marks lie between the ends of a
// path, one to a cell, and no two arrows are neighbours. The level must outlive it.
class MarkPlacer {
public:
    MarkPlacer(colorfill::LevelData& level, const std::vector<ColoredPath>& paths, Random& random);

    // False when they do not all find room.
    bool Place(const MarkCounts& counts);

private:
    struct Spot {
        int cell;
        int path;
        int position;
        Side entry;
        Side exit;
    };
    using Suits = std::function<bool(const Spot&)>;

    std::optional<Spot> Take(const Suits& suits);
    bool PlaceKeysAndLocks(int keys, int locks);
    bool PlaceArrow(bool bent);
    bool PlaceLimit();

    colorfill::LevelData& _level;
    Grid _grid;
    std::vector<Spot> _spots; // The free ones, shuffled.
    std::set<int> _besideArrows;
};

} // namespace mirvel::stages
