#pragma once

#include <bit>
#include <cstdint>

#include "games/line_connect/model/flow/FlowBoard.h"

namespace mirvel::stages {

// One bit per node.
using NodeSet = __uint128_t;
using NodePath = std::vector<int>;

inline constexpr int MAX_NODES = 128;

constexpr NodeSet Only(int node) {
    return NodeSet{1} << node;
}

constexpr int CountOf(NodeSet nodes) {
    return std::popcount(static_cast<uint64_t>(nodes)) + std::popcount(static_cast<uint64_t>(nodes >> 64));
}

// Removes the lowest node from a set that is not empty, and gives it.
constexpr int TakeFirst(NodeSet& nodes) {
    const auto low = static_cast<uint64_t>(nodes);
    const int node = low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(nodes >> 64));
    nodes &= nodes - 1;
    return node;
}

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
