#pragma once

#include <bit>
#include <cstdint>

namespace mirvel::stages {

// The cells of a board, or the nodes of a graph, as one bit each: for searches that try millions of moves.
using NodeSet = __uint128_t;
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

} // namespace mirvel::stages
