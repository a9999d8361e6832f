/*
 * Builds boards for a sliding figure that paints the floor it crosses, and finds a path over them.
 * Everything rests on StopsFrom, a breadth-first search over resting places: HasNoTraps uses it to
 * test that the start stays within reach, and NextChain to find the nearest slide that paints
 * something. Carver adds one slide at a time and keeps it only if HasNoTraps still holds, while
 * PaintGreedily plays chain after chain on a board of its own.
 */
#include "tools/stages/escape_moonie/MoonieCarving.h"

#include "games/escape_moonie/model/moonie/MoonieBoard.h"

namespace mirvel::stages {
namespace {

using namespace moonie;

constexpr float FLOOR_SHARE = 0.72f;
constexpr int TRIES_PER_CELL = 8;
// Limits only the length drawn at random: a slide that meets existing floor runs on beyond it.
constexpr int LONGEST_SLIDE = 7;

// Where the figure can come to rest, nearest first, and the slide that first leads to each place.
struct Stop {
    IVec2 cell;
    // Index of the previous stop in the same list. Entry 0 is the start, where walks back along
    // these links end.
    size_t from = 0;
    MoveDirection direction = MoveDirection::NONE;
};

std::vector<Stop> StopsFrom(const MoonieLattice& lattice, IVec2 start) {
    std::vector<Stop> stops{{start}};
    std::vector<bool> seen(lattice.cellCount());
    seen[lattice.IndexOf(start)] = true;
    // Goes by index because push_back may move the list's storage.
    for (size_t head = 0; head < stops.size(); ++head) {
        for (const MoveDirection direction : DIRECTIONS) {
            const IVec2 cell = lattice.StopOf(stops[head].cell, direction);
            if (!seen[lattice.IndexOf(cell)]) {
                seen[lattice.IndexOf(cell)] = true;
                stops.push_back({cell, head, direction});
            }
        }
    }
    return stops;
}

// Empty when nothing more can be painted.
std::vector<MoveDirection> NextChain(const MoonieBoard& board) {
    const std::vector<Stop> stops = StopsFrom(board.lattice(), board.figure());
    for (size_t index = 0; index < stops.size(); ++index) {
        const auto gain = [&](MoveDirection direction) {
            return std::ranges::count_if(board.lattice().Slide(stops[index].cell, direction),
                                         [&](IVec2 cell) { return !board.IsPainted(cell); });
        };
        // Among equal gains the first direction wins, so the same board gives the same chain.
        const MoveDirection best = std::ranges::max(DIRECTIONS, {}, gain);
        if (gain(best) == 0)
            continue;
        std::vector<MoveDirection> chain{best};
        // Collects the slides from last to first. If stop 5 came from stop 2 and stop 2 from the
        // start, the list is best, the slide to 5, the slide to 2, and reversing it gives the
        // order of play.
        for (size_t back = index; back != 0; back = stops[back].from)
            chain.push_back(stops[back].direction);
        std::ranges::reverse(chain);
        return chain;
    }
    return {};
}

// Between calls of TrySlide, pinned cells are never floor, _stops holds the ends of the slides
// kept so far, and the start can be reached again from every resting place.
class Carver {
public:
    Carver(IVec2 innerSize, IVec2 start) : _lattice(innerSize + 2), _pinned(_lattice.cellCount()), _start(start) {
        _lattice.Set(start, LatticeType::PLAYER_POS);
        _stops.push_back(start);
    }

    const MoonieLattice& lattice() const { return _lattice; }
    int floorCount() const { return _floorCount; }

    void TrySlide(Random& random) {
        const IVec2 step = StepOf(random.Pick(DIRECTIONS));
        // Half the time the newest stop is extended, which draws out a trail; otherwise a slide
        // branches off from any stop, the newest included.
        IVec2 stop = random.Chance(0.5f) ? _stops.back() : random.Pick(_stops);
        CellPath carved;
        // With left used up, the slide still goes on while floor lies ahead, since the figure
        // could not stop there.
        for (int left = random.Range(1, LONGEST_SLIDE + 1); left > 0 || _lattice.IsFloor(stop + step); --left) {
            if (!_lattice.IsInner(stop + step) || _pinned[_lattice.IndexOf(stop + step)])
                break;
            stop += step;
            if (!_lattice.IsFloor(stop))
                carved.push_back(stop);
        }
        if (carved.empty())
            return;
        // The cells must be floor before the test, which looks at the lattice itself. As carved
        // holds only former wall, filling it in again restores the board exactly.
        Fill(carved, LatticeType::CAN_WALK);
        if (!HasNoTraps(_lattice, _start))
            return Fill(carved, LatticeType::NO_WALK);
        // The loop ends only before a cell that is not floor, so this pins a wall. It may be one
        // of the outer ring, which the lattice includes.
        _pinned[_lattice.IndexOf(stop + step)] = true;
        _stops.push_back(stop);
        _floorCount += static_cast<int>(carved.size());
    }

private:
    void Fill(const CellPath& cells, LatticeType type) {
        for (const IVec2 cell : cells)
            _lattice.Set(cell, type);
    }

    MoonieLattice _lattice;
    std::vector<bool> _pinned;
    IVec2 _start;
    CellPath _stops;
    int _floorCount = 1;
};

} // namespace

MoonieLattice CarveLattice(IVec2 innerSize, Random& random) {
    const int area = innerSize.x * innerSize.y;
    Carver carver(innerSize, {random.Range(1, innerSize.x + 1), random.Range(1, innerSize.y + 1)});
    // The limit on tries ends the loop when slides no longer fit, so the result can have less
    // floor than asked for. A 12 x 14 board aims at 120.96, hence 121 cells.
    for (int tries = area * TRIES_PER_CELL; tries > 0 && carver.floorCount() < area * FLOOR_SHARE; --tries)
        carver.TrySlide(random);
    return carver.lattice();
}

bool HasNoTraps(const MoonieLattice& lattice, IVec2 start) {
    std::vector<Stop> stranded = StopsFrom(lattice, start);
    std::vector<bool> leadsBack(lattice.cellCount());
    leadsBack[lattice.IndexOf(start)] = true;
    const auto findsWayBack = [&](const Stop& stop) -> bool {
        const auto isWayBack = [&](MoveDirection direction) -> bool {
            return leadsBack[lattice.IndexOf(lattice.StopOf(stop.cell, direction))];
        };
        // Marks the stop in the same step that removes it, so stops tested later in the pass can
        // already build on it.
        return leadsBack[lattice.IndexOf(stop.cell)] = stop.cell == start || std::ranges::any_of(DIRECTIONS, isWayBack);
    };
    // Repeats until a pass removes nothing. What remains then has no slide to any place that leads
    // back.
    while (std::erase_if(stranded, findsWayBack) > 0) {
    }
    return stranded.empty();
}

CellPath PaintGreedily(const MoonieLattice& lattice) {
    MoonieBoard board(lattice);
    CellPath path{board.figure()};
    for (auto chain = NextChain(board); !chain.empty(); chain = NextChain(board)) {
        for (const MoveDirection direction : chain) {
            const CellPath slide = board.FindPath(direction);
            // A slide begins with the cell the figure stands on, which the path already ends with.
            path.insert(path.end(), slide.begin() + 1, slide.end());
            for (const IVec2 cell : slide)
                board.StepOn(cell);
        }
    }
    return path;
}

} // namespace mirvel::stages
