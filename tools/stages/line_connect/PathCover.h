#pragma once

#include "engine/core/Random.h"
#include "tools/stages/line_connect/CellGraph.h"

namespace mirvel::stages {

// Paths that cover a graph, none of which runs beside itself or crosses itself. It starts with one path per node and
// is shuffled by letting the end of one path take over a piece of another. The graph must outlive it.
class PathCover {
public:
    static constexpr int MIN_LENGTH = 3;

    // Paths are joined whenever they can be, until only `wantedPaths` are left.
    PathCover(const CellGraph& graph, int wantedPaths);

    const std::vector<NodePath>& paths() const { return _paths; }

    // Tries one random move of an end that lies in the set.
    void Stir(Random& random, NodeSet ends = ~NodeSet{});
    // Few enough paths, each long enough and with no end on a bridge.
    bool IsPuzzle() const;

private:
    bool CanAppend(const NodePath& path, const NodePath& piece) const;

    const CellGraph& _graph;
    size_t _wantedPaths;
    std::vector<NodePath> _paths;
};

} // namespace mirvel::stages
