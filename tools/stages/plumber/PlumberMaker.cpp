// The pipe game's stages: carve a solved board, let the solver find its answer, then scramble it.

#include "framework/editing/EditorFiles.h"
#include "games/plumber/model/PlumberTool.h"
#include "games/plumber/model/editor/PlumberSaveTool.h"
#include "games/plumber/model/stage/PlumberFormat.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/plumber/PipeLayout.h"
#include "tools/stages/plumber/PlumberInspection.h"

namespace mirvel::stages {
namespace {

using namespace plumber;

// Starts come first, then ends. LINE has two leaves and needs no T, FORK and BLEND need one, TREE
// and BLEND_FORK two.
constexpr NetworkShape LINE{1, 1};
constexpr NetworkShape FORK{1, 2};
constexpr NetworkShape TREE{1, 3};
constexpr NetworkShape BLEND{2, 1};
constexpr NetworkShape BLEND_FORK{2, 2};

// In a recipe these are a demand as well as a permission: Draft turns down a board that lacks a
// permitted kind of overlap.
constexpr Overlaps CROSSES{.crosses = true};
constexpr Overlaps DOUBLE_ELBOWS{.doubleElbows = true};
constexpr Overlaps BOTH{.crosses = true, .doubleElbows = true};

// Walks take this share of a board's cells and detours the rest.
constexpr float WALKED_SHARE = 0.9f;
// A cell may by chance be left as it is solved, so that being untouched is no clue.
constexpr float LEAVE_SOLVED_CHANCE = 0.25f;

struct Recipe {
    StageId first;
    int length;
    // Carved in this order, so later networks must fit into what the earlier ones left.
    std::vector<NetworkShape> networks;
    float firstFill; // The share of cells with a pipe, at the band's first stage
    float lastFill;  // and at its last.
    Overlaps overlaps;
};

// Each idea is met alone on a small board before it is combined with the others.
const std::vector<Recipe> RECIPES{
    {{1, 1}, 5, {LINE}, 0.3f, 0.5f},
    {{1, 6}, 5, {LINE, LINE}, 0.5f, 0.7f},
    {{1, 13}, 5, {FORK}, 0.55f, 0.75f},
    {{1, 21}, 5, {FORK, LINE}, 0.75f, 0.95f, CROSSES},
    {{1, 31}, 6, {LINE, LINE}, 0.6f, 0.75f, DOUBLE_ELBOWS},
    {{2, 1}, 6, {BLEND, LINE}, 0.7f, 0.9f},
    {{2, 16}, 6, {BLEND, FORK}, 0.85f, 1.0f, BOTH},
    {{3, 1}, 7, {TREE, LINE, LINE}, 0.75f, 0.9f, BOTH},
    {{3, 21}, 7, {BLEND_FORK, FORK, LINE}, 0.85f, 1.0f, BOTH},
    {{4, 1}, 8, {BLEND, TREE, LINE}, 0.78f, 0.9f, BOTH},
    {{4, 21}, 8, {BLEND_FORK, BLEND, FORK, LINE}, 0.88f, 1.0f, BOTH},
    {{5, 1}, 9, {BLEND_FORK, TREE, BLEND, LINE}, 0.82f, 0.92f, BOTH},
    {{5, 21}, 9, {BLEND_FORK, TREE, BLEND, FORK, LINE}, 0.92f, 1.0f, BOTH},
};

// Needs the two pipes of a cell side by side in the list, as SolvedBoard writes them. Testing the
// type of one is enough, since the layout pairs straights with straights and elbows with elbows.
bool HasPair(const PlumberLevelData& board, PipeType type) {
    const auto isPair = [type](const PipeData& a, const PipeData& b) {
        return a.index == b.index && a.pipetype == type;
    };
    return std::ranges::adjacent_find(board.pipeList, isPair) != board.pipeList.end();
}

// The sides of each cell that a start pours into.
std::vector<Exits> SidesFacingStarts(const PlumberLevelData& board) {
    const Grid grid{board.mapLength, board.mapLength};
    std::vector<Exits> facing(grid.size());
    for (const PipeData& pipe : board.pipeList) {
        for (const Side side : SIDES) {
            // A start in cell 10 of a board 5 wide that opens to the RIGHT marks LEFT in cell 11.
            // The neighbour exists because a start's exit leads to a pipe.
            if (pipe.pipetype == PipeType::START && ExitsOf(pipe.pipetype, pipe.defaultRotation)[ToInt(side)])
                facing[*grid.Neighbour(pipe.index, side)].set(ToInt(Opposite(side)));
        }
    }
    return facing;
}

// No start may be joined to its neighbour, because the board is shown dry until the first tap.
bool ScrambleCell(std::span<PipeData> cell, Exits facingStarts, Random& random) {
    // Turning by `period` makes the cell look the same again. If that is a quarter turn, no turn
    // can hide the solution, so looking solved has to be allowed. With a half turn, a cell that
    // may not stay solved keeps the quarter and three-quarter turns as candidates.
    const int period = PlumberTool::GetCoincideRotation(cell.front().pipetype, static_cast<int>(cell.size()));
    const bool mayStaySolved = period == QUARTER_TURN || random.Chance(LEAVE_SOLVED_CHANCE);
    std::vector<int> turns;
    for (int turn = 0; turn < FULL_TURN; turn += QUARTER_TURN) {
        // Beside a start on its LEFT a straight can still stand upright. A cross or double elbow
        // opens all four sides, so it joins the start at any turn and the cell fails.
        const auto joinsStart = [&](const PipeData& pipe) {
            return (ExitsOf(pipe.pipetype, pipe.defaultRotation + turn) & facingStarts).any();
        };
        if ((mayStaySolved || turn % period != 0) && std::ranges::none_of(cell, joinsStart))
            turns.push_back(turn);
    }
    if (turns.empty())
        return false;
    const int turn = random.Pick(turns);
    // Pipes that share a cell turn together, or their exits could collide.
    for (PipeData& pipe : cell)
        pipe.defaultRotation = (pipe.defaultRotation + turn) % FULL_TURN;
    return true;
}

Result<std::string> ScrambledStage(PlumberLevelData board, Random& random) {
    // The answer is read off before the scramble, while the routes still connect.
    const PlumberAnswerData answer{.pathList = CaptureAnswer(board)};
    const std::vector<Exits> facingStarts = SidesFacingStarts(board);
    for (int index = 0; index < std::ssize(facingStarts); ++index) {
        // The binary search needs pipeList sorted by index. The span points into this function's
        // own copy of the board, so ScrambleCell turns the pipes in place without upsetting that
        // order.
        const std::span<PipeData> cell = std::ranges::equal_range(board.pipeList, index, {}, &PipeData::index);
        // Starts and ends keep their solved rotation, which is why facingStarts holds good during
        // the whole loop.
        if (!cell.empty() && !IsTerminal(cell.front().pipetype) && !ScrambleCell(cell, facingStarts[index], random))
            return Fail("cell {} is joined to a start however it is turned", index);
    }
    return ToJson(PlumberData{ToJson(board), ToJson(answer)});
}

class PlumberMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{.game = GameName::PLUMBER,
                      .folder = "Plumber",
                      .lessons = {{1, 1}},
                      .kinds = {"straight", "elbow", "T", "cross", "double elbow", "RED end", "BLUE end", "GREEN end",
                                "PURPLE end", "YELLOW end", "CYAN end"},
                      .draftsPerStage = 8};
        // Draft looks its recipe up by slot.band, so the bands must follow the order of RECIPES.
        plan.StartBandsAt(RECIPES);
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const Recipe& recipe = RECIPES[slot.band];
        // At the start of the band {1, 21}, 0.75 of 25 cells is 18.75. The fork has 3 of the 5
        // leaves and gets 18.75 * 0.9 * 3 / 5, about 10 cells; the line gets about 7, and FillUpTo
        // then aims at 19.
        const float cells = Lerp(recipe.firstFill, recipe.lastFill, slot.inBand) * recipe.length * recipe.length;
        int leaves = 0;
        for (const NetworkShape shape : recipe.networks)
            leaves += shape.starts + shape.ends;

        PipeLayout layout(recipe.length, recipe.overlaps, random);
        for (const NetworkShape shape : recipe.networks) {
            if (!layout.Carve(shape, RoundToInt(cells * WALKED_SHARE * (shape.starts + shape.ends) / leaves)))
                return Fail("no room for a network");
        }
        layout.FillUpTo(RoundToInt(cells));
        const PlumberLevelData board = layout.SolvedBoard();
        // A kind that was not permitted cannot occur, so this catches permitted ones that no walk
        // happened to make. Detours neither add nor remove shared cells, so the fill has no say in
        // it.
        if (recipe.overlaps.crosses != HasPair(board, PipeType::STRAIGHT) ||
            recipe.overlaps.doubleElbows != HasPair(board, PipeType::KNEED))
            return Fail("the routes do not overlap as the band asks");
        return ScrambledStage(board, random);
    }

    // The tutorial's hand points at the three straights of the middle row.
    Result<std::string> Lesson(StageId, Random&) const override {
        const auto row = [](int straightRotation) {
            return PlumberLevelData{.mapLength = 5,
                                    .pipeList = {{10, PipeType::START, PipeColor::BLUE, 270},
                                                 {11, PipeType::STRAIGHT, PipeColor::WHITE, straightRotation},
                                                 {12, PipeType::STRAIGHT, PipeColor::WHITE, straightRotation},
                                                 {13, PipeType::STRAIGHT, PipeColor::WHITE, straightRotation},
                                                 {14, PipeType::END, PipeColor::BLUE, 90}}};
        };
        // The answer comes from the row with its straights turned to connect; the board handed out
        // has the same row with them a quarter turn off.
        const PlumberAnswerData answer{.pathList = CaptureAnswer(row(QUARTER_TURN))};
        return ToJson(PlumberData{ToJson(row(0)), ToJson(answer)});
    }

    Result<StageFacts> Inspect(StageId id, const std::string& text) const override {
        const Result<PlumberStage> stage = ParseStage(text, id.mode, id.stage);
        return stage ? InspectPipeStage(*stage) : stage.failure();
    }

    // Parsing and writing again gives texts that differ in layout alone the same stamp. The text
    // must parse and hold an answer.
    std::string Stamp(StageId id, const std::string& text) const override {
        const PlumberStage stage = *ParseStage(text, id.mode, id.stage);
        return ToJson(PlumberData{ToJson(stage.board), ToJson(*stage.answer)});
    }

    Result<std::string> FromEditorFile(const std::filesystem::path& file) const override {
        // The answer lies beside the board, under the board's name with the suffix added.
        const std::string answerName = file.stem().string() + PlumberSaveTool::ANSWER_SUFFIX + ".json";
        const Result<std::string> board = EditorFiles::Read(file);
        const Result<std::string> answer = EditorFiles::Read(file.parent_path() / answerName);
        if (!board || !answer)
            return board ? answer.failure() : board.failure();
        return ToJson(PlumberData{*board, *answer});
    }
};

// Registration happens as this constant is initialised; RECIPES, defined above it, is ready by
// then.
const bool REGISTERED = RegisterMaker<PlumberMaker>();

} // namespace
} // namespace mirvel::stages
