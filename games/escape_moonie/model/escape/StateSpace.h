#pragma once

#include "games/escape_moonie/model/escape/EscapeMap.h"
#include "games/escape_moonie/model/escape/StateSet.h"

namespace mirvel::escape {

// One block by one cell.
struct CellMove {
    uint16_t block = 0;   // Its place in the map's cellData.
    uint16_t target = 0;  // The cell that it enters,
    uint16_t vacated = 0; // and the one that it leaves.
    bool forward = false; // Right or down.
    bool wins = false;    // The red block's way is clear afterwards.
};

// The boards of one stage in packed form, and the moves between them. A block never leaves its line, so a board is
// just each block's place on that line, in a few bits. It has scratch space: give each thread a copy of its own.
class StateSpace {
public:
    explicit StateSpace(const EscapeMap& map);

    size_t words() const { return _next.size(); }
    std::vector<uint64_t> Pack(const MapInfo& mapInfo) const;
    int FirstCell(State state, size_t block) const;

    // Calls visit(CellMove, State) for every possible move: blocks in the map's order, backward before forward.
    // The state that it is given lasts only for that call. Returns whether `state` itself is open.
    template <class Visit>
    bool ForEachMove(State state, Visit visit) {
        const int blockers = Lay(state);
        const auto blocks = static_cast<uint16_t>(_lanes.size());
        for (uint16_t block = 0; block < blocks; ++block) {
            const Lane& lane = _lanes[block];
            const auto tryMove = [&](bool forward, uint16_t target, uint16_t vacated) {
                if (_cells[target] & COVERED)
                    return;
                const int change = block == _red ? 0 : IsOnWay(target) - IsOnWay(vacated);
                const uint64_t before = _next[lane.word];
                _next[lane.word] = forward ? before + lane.unit() : before - lane.unit();
                visit(CellMove{block, target, vacated, forward, blockers + change == 0}, State(_next));
                _next[lane.word] = before;
            };
            const int place = lane.Place(_next);
            const int first = lane.origin + place * lane.stride;
            const int last = first + (lane.length - 1) * lane.stride;
            if (place > 0)
                tryMove(false, first - lane.stride, last);
            if (place < lane.lastPlace)
                tryMove(true, last + lane.stride, first);
        }
        return blockers == 0;
    }

private:
    // Where a block can be, and which bits say where it is.
    struct Lane {
        int id, origin, stride, length, lastPlace;
        int word, shift, bits;

        uint64_t unit() const { return uint64_t{1} << shift; }
        int Place(State state) const { return static_cast<int>(state[word] >> shift & ((1u << bits) - 1)); }
    };

    static constexpr int COVERED = 1;
    static constexpr int ON_WAY = 2; // Between the red block and the exit.

    // Spreads the state over the scratch space, and counts the covered cells on the red block's way.
    int Lay(State state);
    int IsOnWay(int cell) const { return (_cells[cell] & ON_WAY) != 0; }

    std::vector<Lane> _lanes;
    size_t _red = 0;
    int _exit;
    std::vector<uint16_t> _cells;
    std::vector<uint64_t> _next;
};

} // namespace mirvel::escape
