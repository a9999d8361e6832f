/*
 * Packs a board into a few bits per block and spreads it out again to look for moves. The
 * constructor assigns each block its bits, Pack fills them, and Lay expands them into covered
 * cells. Lay also leaves a copy of the state in _next, which ForEachMove edits and restores around
 * each visit.
 */
#include "games/escape_moonie/model/escape/StateSpace.h"

#include <algorithm>
#include <bit>

namespace mirvel::escape {
namespace {

constexpr int WORD_BITS = 64;

} // namespace

StateSpace::StateSpace(const EscapeMap& map) : _exit(map.mapOut), _cells(map.width * map.height) {
    int word = 0;
    int shift = 0;
    for (const EscapeCell& block : map.cellData) {
        const std::vector<int> line = map.Line(block.data.front(), block.direction);
        const int length = static_cast<int>(block.data.size());
        const int lastPlace = static_cast<int>(line.size()) - length;
        // A block of 2 on a line of 6 has places 0 to 4, and 4 needs 3 bits. A block that fills
        // its line would get 0 bits, hence the minimum of one.
        const int bits = std::max<int>(1, std::bit_width(static_cast<unsigned>(lastPlace)));
        // A place never straddles two words, so a move is one addition or subtraction in one word.
        if (shift + bits > WORD_BITS) {
            ++word;
            shift = 0;
        }
        if (block.escape)
            _red = _lanes.size();
        _lanes.push_back({block.idx, line.front(), map.Stride(block.direction), length, lastPlace, word, shift, bits});
        shift += bits;
    }
    _next.resize(word + 1);
}

std::vector<uint64_t> StateSpace::Pack(const MapInfo& mapInfo) const {
    std::vector<uint64_t> state(words());
    for (const Lane& lane : _lanes) {
        const auto first = std::ranges::find(mapInfo, lane.id) - mapInfo.begin();
        // With origin 2 and stride 6, a first cell of 14 is place 2.
        state[lane.word] += (first - lane.origin) / lane.stride * lane.unit();
    }
    return state;
}

int StateSpace::FirstCell(State state, size_t block) const {
    const Lane& lane = _lanes[block];
    return lane.origin + lane.Place(state) * lane.stride;
}

int StateSpace::Lay(State state) {
    std::ranges::copy(state, _next.begin());
    std::ranges::fill(_cells, 0);
    for (size_t block = 0; block < _lanes.size(); ++block) {
        const int first = FirstCell(state, block);
        for (int piece = 0; piece < _lanes[block].length; ++piece)
            _cells[first + piece * _lanes[block].stride] = COVERED;
    }

    const Lane& red = _lanes[_red];
    const int first = FirstCell(state, _red);
    const bool exitsBackward = _exit == red.origin;
    // In a row, a red block of length 2 with first cell 13 and exit 17 has the way 15 to 17. Once
    // it covers the exit, the range is empty and the count is 0.
    const int from = exitsBackward ? _exit : first + red.length * red.stride;
    const int to = exitsBackward ? first - red.stride : _exit;
    int blockers = 0;
    for (int cell = from; cell <= to; cell += red.stride) {
        blockers += _cells[cell] == COVERED;
        _cells[cell] |= ON_WAY;
    }
    return blockers;
}

} // namespace mirvel::escape
