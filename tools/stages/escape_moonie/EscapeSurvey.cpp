/*
 * Measures how far the boards reachable from a stage's start lie from an open one, and can begin
 * the stage anew from a board at a chosen distance. Explore makes two breadth-first passes: the
 * first numbers the states and records their neighbours, the second spreads from all open boards
 * at once along those records. A state's number is its index in both _states and _distances, and 0
 * is the start. StartAt relies on what Explore has filled in.
 */
#include "tools/stages/escape_moonie/EscapeSurvey.h"

#include <cstdlib>

namespace mirvel::stages {
namespace {

using namespace escape;

constexpr int UNKNOWN = -1;

} // namespace

std::optional<EscapeSurvey> EscapeSurvey::Of(const EscapeMap& map, Limits limits) {
    EscapeSurvey survey(map);
    return survey.Explore(limits) ? std::optional(std::move(survey)) : std::nullopt;
}

// Every move can be taken back, so searching outwards from the open boards gives the distances to them.
bool EscapeSurvey::Explore(Limits limits) {
    std::vector<int> queue;
    std::vector<int> neighbours;           // Of each state in turn,
    std::vector<size_t> firstNeighbour{0}; // and where those of each begin.
    _states.Add(_space.Pack(_map.StartMapInfo()));
    // The set grows while this loop reads it, so it serves as the queue too. When number reaches
    // layerEnd, a whole depth has been expanded: if the start finds 3 new boards, then at number 1
    // the depth becomes 1 and layerEnd becomes 4.
    for (int number = 0, depth = 0, layerEnd = 1; number < _states.size(); ++number) {
        if (number == layerEnd) {
            ++depth;
            layerEnd = _states.size();
        }
        const bool isOpen = _space.ForEachMove(
            _states[number], [&](CellMove, State next) { neighbours.push_back(_states.NumberOf(next)); });
        // Depths never fall during the pass, so the first open board met is the nearest to the
        // start, and one that is too near ends the search early.
        if (_states.size() > limits.maxStates || (isOpen && depth < limits.minStartDistance))
            return false;
        firstNeighbour.push_back(neighbours.size());
        _distances.push_back(isOpen ? 0 : UNKNOWN);
        if (isOpen)
            queue.push_back(number);
    }
    for (size_t head = 0; head < queue.size(); ++head) {
        const int state = queue[head];
        // States leave the queue in order of rising distance, so the last one leaves the greatest
        // value here.
        _farthest = _distances[state];
        for (size_t index = firstNeighbour[state]; index < firstNeighbour[state + 1]; ++index) {
            if (const int number = neighbours[index]; _distances[number] == UNKNOWN) {
                _distances[number] = _farthest + 1;
                queue.push_back(number);
            }
        }
    }
    return !queue.empty();
}

EscapeMap EscapeSurvey::StartAt(int distance) const {
    const size_t red = &_map.RedBlock() - _map.cellData.data();
    const auto wayToGo = [&](int number) { return std::abs(_space.FirstCell(_states[number], red) - _map.mapOut); };
    int chosen = UNKNOWN;
    for (int number = 0; number < _states.size(); ++number) {
        // A tie keeps the lower number. The distance must lie between 0 and farthest(), or nothing
        // is chosen and the lookup below has no valid number.
        if (_distances[number] == distance && (chosen == UNKNOWN || wayToGo(number) > wayToGo(chosen)))
            chosen = number;
    }

    EscapeMap map = _map;
    map.minMove = distance;
    for (size_t block = 0; block < map.cellData.size(); ++block) {
        std::vector<int>& cells = map.cellData[block].data;
        // One shift for all cells keeps the block's shape: cells 8 and 9 with a new first cell of
        // 10 shift by 2, to 10 and 11.
        const int shift = _space.FirstCell(_states[chosen], block) - cells.front();
        for (int& cell : cells)
            cell += shift;
    }
    return map;
}

} // namespace mirvel::stages
