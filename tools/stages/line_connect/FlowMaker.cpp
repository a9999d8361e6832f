/*
 * Drafts line-connect stages from recipes, one per band, with a list of recipes for each edition.
 * A draft lays out a board with holes and bridges, turns it into a graph, and stirs a path cover
 * until the rival search finds no second solution. Chance can spoil a draft at several steps, and
 * it then returns a failure, so callers must expect that. FlowMaker offers all this to the
 * registry.
 */
#include <algorithm>

#include "games/line_connect/model/flow/FlowFormat.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/line_connect/FlowInspection.h"
#include "tools/stages/line_connect/PathCover.h"
#include "tools/stages/line_connect/RivalSearch.h"

namespace mirvel::stages {
namespace {

using namespace line_connect;

// Limits one round of stirring and grows with the graph: 25 nodes allow 7500 stirs.
constexpr int STIRS_PER_NODE = 300;
// Stirs that go by before a cover may count as a puzzle, so that a repair has a chance to change
// the cover just refused.
constexpr int STIRS_PER_REPAIR = 40;
constexpr int MAX_REPAIRS = 40;
constexpr int LESSON_COLORS = 4;

// How the stages of one band are drafted. Fewer colours mean longer paths, so their number falls through a band.
struct Recipe {
    // Where the band begins. Draft picks the recipe by band number, so the list must stay in the
    // order of the bands.
    StageId first;
    FlowLevelType type;
    int width, height;
    // Counts at the start and the end of the band; halfway from 5 to 3 a draft gets 4 colours.
    int firstColors, lastColors;
    int bridges = 0;
    int holes = 0;
};

struct Edition {
    GameName game;
    std::string folder;
    std::vector<std::string> kinds;
    std::vector<Recipe> recipes;
};

Edition Plain() {
    return {GameName::FLOW,
            "Flow",
            {"squares"},
            {{{1, 1}, FlowLevelType::Rect, 5, 5, 5, 3},
             {{2, 1}, FlowLevelType::Rect, 6, 6, 6, 4},
             {{3, 1}, FlowLevelType::Rect, 7, 7, 7, 5},
             {{4, 1}, FlowLevelType::Rect, 8, 8, 8, 6},
             {{5, 1}, FlowLevelType::Rect, 9, 9, 9, 7}}};
}

Edition Extended() {
    return {GameName::FLOW_EXTEND,
            "FlowExtend",
            {"squares", "hexagons", "bridge", "hole"},
            {{{1, 1}, FlowLevelType::Briedges, 5, 5, 5, 4, 1},
             {{1, 15}, FlowLevelType::Hexes, 6, 5, 6, 4},
             {{1, 28}, FlowLevelType::Rect, 6, 6, 6, 4, 0, 2},
             {{2, 1}, FlowLevelType::Briedges, 6, 6, 6, 5, 2},
             {{2, 15}, FlowLevelType::Hexes, 7, 6, 7, 5},
             {{2, 28}, FlowLevelType::Briedges, 7, 7, 7, 5, 1, 4},
             {{3, 1}, FlowLevelType::Hexes, 7, 7, 7, 6},
             {{3, 15}, FlowLevelType::Briedges, 7, 7, 7, 6, 3},
             {{3, 28}, FlowLevelType::Hexes, 8, 7, 8, 7},
             {{4, 1}, FlowLevelType::Briedges, 8, 8, 8, 6, 1, 4},
             {{4, 15}, FlowLevelType::Hexes, 8, 8, 9, 7, 0, 2},
             {{4, 28}, FlowLevelType::Briedges, 8, 8, 8, 7, 3},
             {{5, 1}, FlowLevelType::Hexes, 9, 8, 9, 8, 0, 2},
             {{5, 11}, FlowLevelType::Briedges, 9, 9, 9, 7, 2, 6},
             {{5, 21}, FlowLevelType::Hexes, 9, 9, 10, 9, 0, 2},
             {{5, 31}, FlowLevelType::Briedges, 9, 9, 9, 8, 4}}};
}

// Holes come in pairs opposite each other, so that the board looks designed.
void DigHoles(FlowLevelData& data, int holes, Random& random) {
    while (std::ranges::count(data.lstGridData, FlowGridState::None) < holes) {
        const int cell = random.Range(0, data.width * data.height);
        // Reflects through the centre: on a 5x5 board cell 3 takes cell 21 with it. A pair picked
        // twice adds nothing, and the loop goes on.
        data.lstGridData[cell] = data.lstGridData[data.lstGridData.size() - 1 - cell] = FlowGridState::None;
    }
}

// A bridge needs four plain cells around it.
bool BuildBridge(FlowLevelData& data, Random& random) {
    // Built anew for each bridge, so that it shows the holes and the bridges of earlier calls.
    const FlowBoard board(data);
    const auto isPlain = [&](int cell) { return board.IsNormal(cell) && !board.IsBridge(cell); };
    const int cell = board.GetGridIndex(random.Range(1, data.width - 1), random.Range(1, data.height - 1));
    // Recorded before the check, so on false `data` already holds the bridge and has to be thrown
    // away, as DraftStage does.
    data.lstBridgeIndex.push_back(cell);
    return isPlain(cell) && std::ranges::all_of(board.GetAroundGridList(cell), isPlain);
}

// Stirs until the cover is a puzzle; where that has a second solution, stirs on the paths that it draws otherwise.
Result<std::vector<NodePath>> FindAnswer(const CellGraph& graph, int colors, Random& random) {
    PathCover cover(graph, colors);
    const auto stir = [&](int least, NodeSet ends) {
        for (int stirs = 0; stirs < STIRS_PER_NODE * graph.size(); ++stirs) {
            cover.Stir(random, ends);
            if (stirs >= least && cover.IsPuzzle())
                return true;
        }
        return false;
    };
    NodeSet ends = ~NodeSet{};
    // Each round stirs first and searches after. In the first, any end may move; later, only ends
    // that lie on nodes of the disputed paths, though the piece they take may come from any path.
    for (int repairs = 0; repairs < MAX_REPAIRS && stir(STIRS_PER_REPAIR, ends); ++repairs) {
        const RivalReport report = FindRival(graph, cover.paths(), MAX_FLOW_BRANCHES);
        if (report.verdict == RivalReport::Verdict::UNIQUE)
            return cover.paths();
        // A search that ran out of guesses names no disputed paths to work on.
        if (report.verdict == RivalReport::Verdict::GAVE_UP)
            break;
        ends = report.disputed;
    }
    return Fail("no cover with one solution");
}

Result<std::string> DraftStage(const Recipe& recipe, int colors, Random& random) {
    FlowLevelData data{.levelType = recipe.type, .width = recipe.width, .height = recipe.height};
    data.lstGridData.assign(recipe.width * recipe.height, FlowGridState::Normal);
    DigHoles(data, recipe.holes, random);
    for (int bridge = 0; bridge < recipe.bridges; ++bridge) {
        if (!BuildBridge(data, random))
            return Fail("no room for a bridge");
    }

    // Built once holes and bridges are in place, as the graph keeps its own lists and does not
    // follow later changes.
    const CellGraph graph{FlowBoard(data)};
    Result<std::vector<NodePath>> answer = FindAnswer(graph, colors, random);
    if (!answer)
        return answer.failure();
    // The cover starts with its paths in node order; shuffling keeps a path's number from hinting
    // at its place on the board.
    random.Shuffle(*answer);
    for (const NodePath& path : *answer) {
        FlowPath& cells = data.lstAnswer.emplace_back().lstGridIndex;
        for (const int node : path)
            cells.push_back(graph.cell(node));
    }
    return ToJson(data);
}

class FlowMaker : public StageMaker {
public:
    explicit FlowMaker(Edition edition) : _edition(std::move(edition)) {}

    GamePlan Plan() const override {
        GamePlan plan{.game = _edition.game, .folder = _edition.folder, .lessons = {{1, 1}}, .kinds = _edition.kinds};
        plan.StartBandsAt(_edition.recipes);
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const Recipe& recipe = _edition.recipes[slot.band];
        return DraftStage(recipe, RoundToInt(Lerp<float>(recipe.firstColors, recipe.lastColors, slot.inBand)), random);
    }

    Result<std::string> Lesson(StageId, Random& random) const override {
        return DraftStage(_edition.recipes.front(), LESSON_COLORS, random);
    }

    Result<StageFacts> Inspect(StageId, const std::string& text) const override { return InspectFlowStage(text); }

    std::string Stamp(StageId id, const std::string& text) const override {
        // Taken without a check, so the text must be one that parses.
        FlowLevelData data = *ParseFlowStage(text);
        data.mode = id.mode;
        data.level = id.stage;
        return ToJson(data);
    }

private:
    Edition _edition;
};

// Setting this constant registers both makers at program start; if the first registration yields
// false, the second is not tried.
const bool REGISTERED = RegisterMaker<FlowMaker>(Plain()) && RegisterMaker<FlowMaker>(Extended());

} // namespace
} // namespace mirvel::stages
