#pragma once

#include "tools/stages/line_connect/CellGraph.h"

namespace mirvel::stages {

struct RivalReport {
    enum class Verdict { UNIQUE, RIVAL, GAVE_UP };

    Verdict verdict = Verdict::UNIQUE;
    int branches = 0;     // How often the search had to guess.
    NodeSet disputed = 0; // The answer's paths that the rival draws otherwise.
};

// Looks for any second way to join the ends of an answer's paths, whether or not it fills the board.
// The answer must cover the graph with paths that do not run beside themselves.
//
// Only taut paths are tried, since pulling a rival taut leaves a rival: no path runs beside itself, and a node
// that would offer it a shortcut must be taken by another colour.
RivalReport FindRival(const CellGraph& graph, const std::vector<NodePath>& answer, int maxBranches);

} // namespace mirvel::stages
