#pragma once

#include "games/line_connect/model/flow/FlowBoard.h"
#include "tools/stages/grid/NodeSet.h"

namespace mirvel::stages {

using NodePath = std::vector<int>;

// A line-connect board as a plain graph, on which paths simply must not share a node. Holes have no node, and a
// bridge has two: one joined to the cells above and below it, one to those left and right.
class CellGraph {
public:
    explicit CellGraph(const line_connect::FlowBoard& board);

    int size() const { return static_cast<int>(_cells.size()); }
    int cell(int node) const { return _cells[node]; }
    NodeSet around(int node) const { return _around[node]; }
    // The other node of the same bridge; empty for any other cell.
    NodeSet twin(int node) const { return _twins[node]; }

    // Of a path that starts on no bridge.
    NodePath NodesOf(const line_connect::FlowPath& cells) const;

private:
    std::vector<int> _cells;
    std::vector<NodeSet> _around;
    std::vector<NodeSet> _twins;
};

} // namespace mirvel::stages
