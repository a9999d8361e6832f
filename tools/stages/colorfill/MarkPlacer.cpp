/*
 * Puts keys, locks, arrows and limit numbers on a solved board by reading them off its paths. The
 * constructor turns the inner cells of the paths into one shuffled pool of spots, and each placing
 * method takes the first spot that suits its mark. A taken spot leaves the pool, which keeps marks
 * from sharing a cell. Marks go straight into the level, so when Place returns false, those placed
 * before the failure are still there.
 */
#include "tools/stages/colorfill/MarkPlacer.h"

#include "games/colorfill/model/ArrowSides.h"

namespace mirvel::stages {
namespace {

using colorfill::ArrowSides;
using colorfill::ArrowType;

colorfill::Side InGame(Side side) {
    // The cast holds only while both enums number their sides alike.
    return static_cast<colorfill::Side>(side);
}

ArrowType ArrowWith(const ArrowSides& sides) {
    const std::vector<ArrowType> types = EnumValues<ArrowType>();
    // The sides asked for must belong to some arrow type, because the match is used directly.
    return *std::ranges::find(types, sides, ArrowSides::Of);
}

// The list comes into being with its first item, so a level without such marks keeps it unset.
template <class T>
void Add(colorfill::OptionalList<T>& list, T item) {
    (list ? *list : list.emplace()).push_back(item);
}

} // namespace

MarkPlacer::MarkPlacer(colorfill::LevelData& level, const std::vector<ColoredPath>& paths, Random& random)
    : _level(level), _grid{level.maxCol, level.maxRow} {
    for (int path = 0; path < std::ssize(paths); ++path) {
        const std::vector<int>& cells = paths[path].cells;
        // The first and last cells are left out: a path of 5 cells gives spots at positions 1 to
        // 3, and one of 2 cells gives none. Consecutive cells must be neighbours, or there is no
        // side towards them.
        for (int at = 1; at + 1 < std::ssize(cells); ++at) {
            _spots.push_back({cells[at], path, at, *_grid.SideTowards(cells[at], cells[at - 1]),
                              *_grid.SideTowards(cells[at], cells[at + 1])});
        }
    }
    // Take searches from the front, so this shuffle is what makes its choice random.
    random.Shuffle(_spots);
}

bool MarkPlacer::Place(const MarkCounts& counts) {
    bool placed = PlaceKeysAndLocks(counts.keys, counts.locks);
    // Bent arrows go first, as they suit fewer spots: with 2 bent and 3 plain ones, arrows 0 and 1
    // are bent. Once something fails, the remaining marks are skipped.
    for (int arrow = 0; arrow < counts.bentArrows + counts.plainArrows; ++arrow)
        placed = placed && PlaceArrow(arrow < counts.bentArrows);
    for (int limit = 0; limit < counts.limits; ++limit)
        placed = placed && PlaceLimit();
    return placed;
}

std::optional<MarkPlacer::Spot> MarkPlacer::Take(const Suits& suits) {
    const auto found = std::ranges::find_if(_spots, suits);
    if (found == _spots.end())
        return std::nullopt;
    const Spot spot = *found;
    _spots.erase(found);
    return spot;
}

// Only the first key's path may hold locks too, and only behind that key. So no two paths wait for each other,
// and every hint finishes a colour.
bool MarkPlacer::PlaceKeysAndLocks(int keys, int locks) {
    std::vector<Spot> keySpots;
    const auto holdsNoKey = [&](const Spot& spot) { return std::ranges::count(keySpots, spot.path, &Spot::path) == 0; };
    const auto suitsLock = [&](const Spot& spot) {
        // Without keys, holdsNoKey accepts each spot, so front() is not reached on an empty list.
        return holdsNoKey(spot) || (spot.path == keySpots.front().path && spot.position > keySpots.front().position);
    };
    for (int mark = 0; mark < keys + locks; ++mark) {
        const bool isKey = mark < keys;
        const std::optional<Spot> spot = isKey ? Take(holdsNoKey) : Take(suitsLock);
        if (!spot)
            return false;
        Add(isKey ? _level.lstKeys : _level.lstLocks, spot->cell);
        if (isKey)
            keySpots.push_back(*spot);
    }
    return true;
}

bool MarkPlacer::PlaceArrow(bool bent) {
    const std::optional<Spot> spot = Take([&](const Spot& free) {
        // A path goes straight on where entry and exit are opposite, so a bent arrow needs a spot
        // where they are not. A plain arrow fixes the exit alone and may also stand on a turn.
        return !_besideArrows.contains(free.cell) && (!bent || free.entry != Opposite(free.exit));
    });
    if (!spot)
        return false;
    const ArrowSides sides{bent ? std::optional(InGame(spot->entry)) : std::nullopt, InGame(spot->exit)};
    Add(_level.lstArrowList, {spot->cell, ArrowWith(sides)});
    for (const int neighbour : _grid.Neighbours(spot->cell))
        _besideArrows.insert(neighbour);
    return true;
}

// Right beside its start, a limit would only give the first move away.
bool MarkPlacer::PlaceLimit() {
    const std::optional<Spot> spot = Take([](const Spot& free) { return free.position > 1; });
    if (spot)
        Add(_level.lstLimitNumList, spot->cell);
    return spot.has_value();
}

} // namespace mirvel::stages
