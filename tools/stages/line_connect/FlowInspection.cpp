/*
 * Decides whether a stage text is fit for use and, if so, rates it. InspectFlowStage runs its
 * tests in a fixed order, and the first to fail gives the reason. The costly search for a rival
 * comes last, as it relies on a graph of limited size and on paths that do not touch themselves.
 */
#include "tools/stages/line_connect/FlowInspection.h"

#include "games/line_connect/model/flow/FlowFormat.h"
#include "games/line_connect/model/flow/FlowRules.h"
#include "tools/stages/grid/Symmetry.h"
#include "tools/stages/line_connect/RivalSearch.h"

namespace mirvel::stages {
namespace {

using namespace line_connect;

constexpr int HOLE = -1;
constexpr int BRIDGE = -2;

bool IsWonByHints(const FlowLevelData& levelData) {
    FlowRules rules(levelData);
    for (int hints = 0; hints < rules.board().colorCount(); ++hints)
        rules.TipHandle();
    return rules.CheckComplete();
}

bool RunsBesideItself(const CellGraph& graph, const NodePath& path) {
    NodeSet behind = 0;
    for (size_t step = 2; step < path.size(); ++step) {
        // Leaves out the node just before, which is a neighbour by rights. On a path round a 2x2
        // block, step 3 finds node 0 in here.
        behind |= Only(path[step - 2]);
        if (graph.around(path[step]) & behind)
            return true;
    }
    return false;
}

// Hexagons are laid on a grid of half lines, where mirroring and turning the board works as it does for squares.
std::string FingerprintOf(const FlowBoard& board) {
    const FlowLevelData& data = board.levelData();
    const Grid grid{data.width, board.isHexes() ? 2 * data.height : data.height};
    std::vector<int> groups(grid.size(), HOLE);
    for (int color = 0; color < board.colorCount(); ++color) {
        for (const int cell : board.answer(color)) {
            IVec2 place = board.GetColumnAndLine(cell);
            if (board.isHexes())
                place.y = 2 * place.y + (place.x % 2 == 0);
            // Two colours can cross one bridge; a number of its own makes the result independent
            // of which is written last.
            groups[grid.Cell(place)] = board.IsBridge(cell) ? BRIDGE : color;
        }
    }
    return PartitionFingerprint(grid, groups);
}

std::set<std::string> KindsOf(const FlowBoard& board) {
    std::set<std::string> kinds{board.isHexes() ? "hexagons" : "squares"};
    for (int cell = 0; cell < board.gridCount(); ++cell) {
        if (!board.IsNormal(cell) || board.IsBridge(cell))
            kinds.insert(board.IsBridge(cell) ? "bridge" : "hole");
    }
    return kinds;
}

} // namespace

Result<StageFacts> InspectFlowStage(const std::string& text) {
    const Result<FlowLevelData> levelData = ParseFlowStage(text);
    if (!levelData)
        return levelData.failure();
    if (levelData->levelType == FlowLevelType::Warps)
        return Fail("warps have no effect on play");
    if (!IsWonByHints(*levelData))
        return Fail("its hints do not win it");

    const FlowBoard board(*levelData);
    const CellGraph graph(board);
    // The search makes its full set as Only(size) - 1, which needs a bit to spare beyond the last
    // node.
    if (graph.size() >= MAX_NODES)
        return Fail("it has too many bridges to be searched");
    std::vector<NodePath> answer;
    for (int color = 0; color < board.colorCount(); ++color) {
        answer.push_back(graph.NodesOf(board.answer(color)));
        if (RunsBesideItself(graph, answer.back()))
            return Fail("colour {} can take a shortcut", color);
    }
    const RivalReport report = FindRival(graph, answer, MAX_FLOW_BRANCHES);
    if (report.verdict != RivalReport::Verdict::UNIQUE)
        return Fail("the search for a second solution ended with {}", report.verdict);

    const double meanLength = static_cast<double>(graph.size()) / board.colorCount();
    // 25 nodes, 5 colours and 7 guesses give 25 + 5 + log2(8) = 33. The logarithm keeps guesses
    // from outweighing size: even 6000 add less than 13.
    return StageFacts{graph.size() + meanLength + std::log2(1 + report.branches), FingerprintOf(board), KindsOf(board)};
}

} // namespace mirvel::stages
