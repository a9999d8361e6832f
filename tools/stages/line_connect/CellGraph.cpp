/*
 * Numbers the cells of a board as graph nodes, links neighbours, and translates cell paths into
 * node paths. The constructor numbers every node before it writes a link, because links look up
 * both ends in firstNode. NodesOf then works out which half of a bridge a path uses.
 */
#include "tools/stages/line_connect/CellGraph.h"

#include <algorithm>

namespace mirvel::stages {

CellGraph::CellGraph(const line_connect::FlowBoard& board) {
    std::vector<int> firstNode(board.gridCount());
    for (int cell = 0; cell < board.gridCount(); ++cell) {
        const int node = firstNode[cell] = size();
        if (board.IsBridge(cell)) {
            _cells.insert(_cells.end(), {cell, cell});
            _twins.insert(_twins.end(), {Only(node + 1), Only(node)});
        } else if (board.IsNormal(cell)) {
            _cells.push_back(cell);
            _twins.push_back(0);
        }
    }

    _around.resize(size());
    // Picks a bridge's second node for a neighbour on the same line, its first otherwise.
    const auto facing = [&](int cell, int other) {
        return firstNode[cell] + (board.IsBridge(cell) && board.IsSameLine(cell, other));
    };
    for (const int cell : _cells) {
        for (const int other : board.GetAroundGridList(cell)) {
            if (board.IsNormal(other))
                _around[facing(cell, other)] |= Only(facing(other, cell));
        }
    }
}

NodePath CellGraph::NodesOf(const line_connect::FlowPath& cells) const {
    NodePath nodes;
    for (const int cell : cells) {
        const int node = static_cast<int>(std::ranges::find(_cells, cell) - _cells.begin());
        // The lookup gives a bridge's first node; if that does not touch the previous node, the
        // path runs over the second. A bridge at the start would have no previous node to ask.
        const bool isTwinMeant = twin(node) && !(around(node) & Only(nodes.back()));
        nodes.push_back(node + isTwinMeant);
    }
    return nodes;
}

} // namespace mirvel::stages
