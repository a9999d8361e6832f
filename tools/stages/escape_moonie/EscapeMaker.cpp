/*
 * Makes and checks boards on which blocks slide along their own axis until the red one can leave.
 * Draft starts with the red block alone, and Climb swaps blocks at random until some board within
 * reach of the layout is far enough from the exit. That board is then turned into a random
 * orientation. Inspect surveys the finished board afresh and compares the result with the game's
 * own solver, whose steps are replayed on the game's model. Distances are in single-cell moves
 * throughout.
 */
#include "games/escape_moonie/model/escape/EscapeModel.h"
#include "games/escape_moonie/model/escape/EscapeSolver.h"
#include "tools/stages/escape_moonie/EscapeSurvey.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using namespace escape;

// FillUp takes the width for both axes, so the board has to stay square.
constexpr Grid BOARD{6, 6};
// In single-cell moves. A hint must find the way from any board that the player can make.
constexpr float FIRST_DISTANCE = 3;
constexpr float LAST_DISTANCE = 45;
// Applies to the farthest board that a player can reach, not just to the one at the start.
constexpr int MAX_DISTANCE = EscapeSolver::MAX_TRY_CNT - 1;
// Few enough boards for a quick hint. Drafts keep well below that, which also keeps them tight.
constexpr int MAX_STATES = 30000;
constexpr int MAX_DRAFT_STATES = 7000;

constexpr size_t FIRST_BLOCKS = 4;
constexpr float DISTANCE_PER_BLOCK = 3;
constexpr size_t MAX_BLOCKS = 13;
constexpr int PLACING_TRIES = 60;
// Swaps in a row that may fail to get farther before the climb gives up.
constexpr int CLIMBING_PATIENCE = 250;
constexpr float LONG_BLOCK_CHANCE = 0.3f;
constexpr float LONG_RED_CHANCE = 0.08f;
constexpr size_t MAX_BLOCK_CELLS = 3;

// The cells run rightwards or downwards from the first, so they come out in rising order. The
// whole block must fit on the board.
EscapeCell MakeBlock(IVec2 first, MoveDirection axis, int length) {
    EscapeCell block{.direction = axis};
    for (int piece = 0; piece < length; ++piece)
        block.data.push_back(
            BOARD.Cell(first + piece * Step(axis == MoveDirection::Horizontal ? Side::RIGHT : Side::DOWN)));
    return block;
}

// Drafts have the red block first and their exit on the right; they are turned at the end.
EscapeMap RedBlockAlone(int row, int column, int length) {
    EscapeCell red = MakeBlock({column, row}, MoveDirection::Horizontal, length);
    red.escape = true;
    return {BOARD.width, BOARD.height, BOARD.Cell({BOARD.width - 1, row}), 0, {red}};
}

void AddBlock(EscapeMap& map, EscapeCell block) {
    // The last block has the highest number, as blocks are only appended and removing some leaves
    // the rest in order. One more is therefore free. The map must hold at least the red block.
    block.idx = map.cellData.back().idx + 1;
    map.cellData.push_back(std::move(block));
}

void FillUp(EscapeMap& map, size_t blocks, Random& random) {
    // Crowded boards may run out of tries and stay below the wanted number of blocks.
    for (int tries = 0; tries < PLACING_TRIES && map.cellData.size() < blocks; ++tries) {
        const bool isHorizontal = random.Chance(0.5f);
        const int length = random.Chance(LONG_BLOCK_CHANCE) ? 3 : 2;
        // The start is drawn so that the block ends on the board: length 3 allows 0 to 3 on a side
        // of 6.
        const int along = random.Range(0, BOARD.width - length + 1);
        const int line = random.Range(0, BOARD.width);
        const EscapeCell block = isHorizontal ? MakeBlock({along, line}, MoveDirection::Horizontal, length)
                                              : MakeBlock({line, along}, MoveDirection::Vertical, length);
        const MapInfo cells = map.StartMapInfo();
        // A horizontal block cannot leave its row, so one between the red block and the exit would
        // shut it in for good.
        const bool sharesRedLine = isHorizontal && line == BOARD.Position(map.mapOut).y;
        if (!sharesRedLine && std::ranges::all_of(block.data, [&](int cell) { return cells[cell] == FREE_CELL; }))
            AddBlock(map, block);
    }
}

// Swaps a block or two at a time, and keeps each layout whose farthest board is no nearer than before.
// A swap that makes the present board much easier seldom helps, and is dropped before the costly part of its survey.
Result<EscapeMap> Climb(EscapeMap map, int distance, Random& random) {
    // A distance of 3 gives 4 + 1 = 5 blocks, and one of 45 would give 19 but is held to 13.
    const size_t blocks = std::min(MAX_BLOCKS, FIRST_BLOCKS + static_cast<size_t>(distance / DISTANCE_PER_BLOCK));
    int reached = 0;
    for (int patience = CLIMBING_PATIENCE; patience > 0; --patience) {
        EscapeMap changed = map;
        // Drops one or two blocks. The draw starts at 1 because the red block sits at index 0 and
        // has to stay.
        for (int drops = random.Range(1, 3); drops > 0 && changed.cellData.size() > 1; --drops)
            changed.cellData.erase(changed.cellData.begin() +
                                   random.Range(1, static_cast<int>(changed.cellData.size())));
        FillUp(changed, blocks, random);

        const std::optional<EscapeSurvey> survey = EscapeSurvey::Of(changed, {MAX_DRAFT_STATES, reached / 2});
        // A layout that is just as far is accepted, which lets the climb wander over level ground
        // instead of sticking there.
        if (!survey || survey->farthest() < reached || survey->farthest() > MAX_DISTANCE)
            continue;
        // The start is put at the wanted distance, even if the layout has farther boards to offer.
        if (survey->farthest() >= distance)
            return survey->StartAt(distance);
        // Only a real gain refills the patience; a layout that merely equals the last one uses it
        // up.
        if (std::exchange(reached, survey->farthest()) < survey->farthest())
            patience = CLIMBING_PATIENCE;
        // The next swap starts from some board in the upper third of the distances, so 30 reached
        // gives 20 to 30. Other positions leave other gaps for new blocks.
        map = survey->StartAt(random.Range(reached * 2 / 3, reached + 1));
    }
    return Fail("the climb stuck at {} of {} moves", reached, distance);
}

// Also numbers the blocks afresh, the red one first and the rest by their cells.
EscapeMap Turned(EscapeMap map, Symmetry symmetry) {
    map.mapOut = symmetry.Apply(BOARD, map.mapOut);
    for (EscapeCell& block : map.cellData) {
        for (int& cell : block.data)
            cell = symmetry.Apply(BOARD, cell);
        // A turn can reverse the order of the cells. Sorting makes data[0] the first cell again,
        // which both the test below and the numbering rely on.
        std::ranges::sort(block.data);
        // Neighbours in a row differ by 1 and those in a column by 6. This needs blocks of at
        // least two cells.
        block.direction = block.data[1] == block.data[0] + 1 ? MoveDirection::Horizontal : MoveDirection::Vertical;
    }
    // False sorts before true, so negating escape brings the red block to the front.
    std::ranges::sort(map.cellData, {},
                      [](const EscapeCell& block) { return std::pair(!block.escape, block.data[0]); });
    for (int id = 0; EscapeCell & block : map.cellData)
        block.idx = id++;
    return map;
}

std::optional<std::vector<SolveStep>> Solution(const EscapeMap& map) {
    // An open board needs no steps, which differs from having no solution: the first gives an
    // empty list, the second nothing.
    if (EscapeTool::CanEscape(map.StartMapInfo(), map.RedBlock().idx, map))
        return std::vector<SolveStep>();
    EscapeSolver solver(map.StartMapInfo(), map);
    solver.TrySolve();
    solver.Finish();
    return solver.canEscape() ? std::optional(solver.GetSolveStep()) : std::nullopt;
}

int CountMoves(const std::vector<SolveStep>& steps) {
    int moves = 0;
    // A slide over three cells counts as three, to match the distances of the survey.
    for (const SolveStep& step : steps)
        moves += step.moveStepCnt;
    return moves;
}

bool Frees(const EscapeMap& map, const std::vector<SolveStep>& steps) {
    EscapeModel model;
    model.InitEscapeData(map, 0, 0);
    for (const SolveStep& step : steps) {
        // Each cell that the block would move to must lie in the range that the model allows it.
        // The map information is refreshed after each move, since the next range depends on it.
        if (!std::ranges::includes(model.GetRectIndxs(step.escaperIndex),
                                   model.ShiftedCells(step.escaperIndex, step.SignedCells())))
            return false;
        model.MoveEscaper(step.escaperIndex, step.SignedCells());
        model.RefrehMapInfo();
    }
    return model.CanEscape();
}

class EscapeMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        return {.game = GameName::ESCAPE,
                .folder = "Escape",
                .lessons = {{1, 1}},
                .kinds = {"exit Up", "exit Left", "exit Right", "exit Down", "Horizontal 2", "Horizontal 3",
                          "Vertical 2", "Vertical 3"},
                .draftsPerStage = 1};
    }

    // The tutorial's guide ends by leading the red block three cells to the right.
    Result<std::string> Lesson(StageId, Random&) const override {
        // The red block covers columns 1 and 2 of row 2, and the other one stands in column 3 on
        // rows 2 and 3. Moving that down by one cell opens the row.
        EscapeMap map = RedBlockAlone(2, 1, 2);
        AddBlock(map, MakeBlock({3, 2}, MoveDirection::Vertical, 2));
        map.minMove = 1;
        return map.ToJson();
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        // The distance grows evenly with progress: 3 at the start, 24 halfway and 45 at the end.
        const int distance = RoundToInt(Lerp(FIRST_DISTANCE, LAST_DISTANCE, slot.progress));
        // Rows 1 to 4, so the red block does not run along an edge.
        const int row = random.Range(1, BOARD.height - 1);
        const int length = random.Chance(LONG_RED_CHANCE) ? 3 : 2;
        const Result<EscapeMap> map = Climb(RedBlockAlone(row, 0, length), distance, random);
        if (!map)
            return map.failure();
        // Turning has to come last, because FillUp and Climb count on a horizontal red block at
        // index 0.
        return Turned(*map, random.Pick(SYMMETRIES)).ToJson();
    }

    Result<StageFacts> Inspect(StageId, const std::string& text) const override {
        const Result<EscapeMap> map = EscapeMap::Parse(text);
        if (!map)
            return map.failure();
        if (map->width != BOARD.width || map->height != BOARD.height)
            return Fail("the board is not {} by {}", BOARD.width, BOARD.height);
        for (const EscapeCell& block : map->cellData) {
            if (block.data.size() > MAX_BLOCK_CELLS)
                return Fail("block {} is longer than {} cells", block.idx, MAX_BLOCK_CELLS);
        }
        // The survey gets the full allowance of boards here, well above what drafts may use.
        // Without a result the board has too many.
        const std::optional<EscapeSurvey> survey = EscapeSurvey::Of(*map, {MAX_STATES});
        if (!survey || survey->farthest() > MAX_DISTANCE)
            return Fail("a hint would be slow, or find no way");
        if (survey->startDistance() == 0)
            return Fail("it starts open");
        const auto steps = Solution(*map);
        // The solver must find a way, the way must work in the game, and it must be as short as
        // the survey says. Otherwise a hint could fail or lead the player a longer way round.
        if (!steps || !Frees(*map, *steps) || CountMoves(*steps) != survey->startDistance())
            return Fail("the solver misses the way of {} moves", survey->startDistance());

        StageFacts facts{.difficulty = static_cast<double>(survey->startDistance())};
        // Turned also renumbers the blocks, so two boards that differ only in orientation or block
        // order come out the same.
        facts.fingerprint = Fingerprint([&](Symmetry symmetry) { return Turned(*map, symmetry).ToJson(); });
        // These texts have to match the kinds listed in Plan, such as "exit Up" or "Vertical 3".
        facts.kinds.insert(fmt::format("exit {}", map->ExitSide()));
        for (const EscapeCell& block : map->cellData)
            facts.kinds.insert(fmt::format("{} {}", block.direction, block.data.size()));
        return facts;
    }

    Result<std::string> Solve(const std::string& line) const override {
        const Result<EscapeMap> map = EscapeMap::Parse(line);
        if (!map)
            return map.failure();
        const auto steps = Solution(*map);
        // An open board answers 0, and "none" is kept for one without a way out.
        return steps ? std::to_string(CountMoves(*steps)) : "none";
    }
};

const bool REGISTERED = RegisterMaker<EscapeMaker>();

} // namespace
} // namespace mirvel::stages
