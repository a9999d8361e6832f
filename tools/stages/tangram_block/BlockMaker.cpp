/*
 * Makes stages in which shapes that do not turn have to fill a board, and rates such stages from
 * their text. A draft blocks some cells, then carves the free ones into shapes one at a time, so a
 * draft that succeeds has a solution by construction; an awkward mask or carve just fails. Inspect
 * starts afresh from the JSON: it checks the limits of window and tray, rebuilds the map of
 * shapes, and only then measures the search effort. Both keep the same kind of cell map, with
 * shape numbers from 0 up and negative marks for the rest.
 */
#include "games/tangram_block/model/block/BlockModelProxy.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/Bounds.h"
#include "tools/stages/grid/GridSearch.h"
#include "tools/stages/grid/Symmetry.h"
#include "tools/stages/tangram_block/CoverSearch.h"

namespace mirvel::stages {
namespace {

using namespace block;

constexpr int MIN_SHAPE_CELLS = 3;
constexpr int MAX_SHAPE_CELLS = 7;
// What the tray's slots and the board's card can show.
constexpr int MAX_SHAPE_LENGTH = 5;
constexpr Grid MAX_BOARD{10, 9};
// Four more open cells weigh as much as one more doubling in the search, since Effort is a binary
// logarithm.
constexpr double DIFFICULTY_PER_CELL = 0.25;
// Its guide's hand shows the way for one shape after another.
constexpr StageId GUIDE_STAGE{1, 1};

// In a map of the shape that covers each cell.
constexpr int BLOCKED = -1;
constexpr int FREE = -2;

struct Band {
    StageId first;
    int shapes;
    Grid board;
    int gaps; // Each is blocked together with its mirror image.
};

// Draft uses a slot's band as an index here, so the rows have to stay in the order of their first
// stages. The cells per shape, before gaps, must lie between the limits of 3 and 7: the rows run
// from 5 (20 cells for 4 shapes) to 6.75 (81 for 12).
constexpr std::array<Band, 11> BANDS{{{{1, 1}, 3, {4, 4}, 0},
                                      {{1, 6}, 4, {5, 4}, 0},
                                      {{1, 16}, 5, {5, 5}, 1},
                                      {{2, 1}, 6, {6, 6}, 1},
                                      {{2, 21}, 7, {7, 6}, 2},
                                      {{3, 1}, 8, {7, 7}, 2},
                                      {{3, 21}, 9, {8, 7}, 3},
                                      {{4, 1}, 10, {8, 8}, 3},
                                      {{4, 21}, 11, {9, 8}, 4},
                                      {{5, 1}, 12, {9, 9}, 5},
                                      {{5, 21}, 12, {10, 8}, 2}}};

// Blocks cells in symmetric pairs, so that the board looks meant.
std::vector<int> DrawMask(Grid grid, int gaps, Random& random) {
    std::vector<int> shapeAt(grid.size(), FREE);
    const Symmetry twin = random.Chance(0.5f) ? Symmetry{.mirrored = true} : Symmetry{.quarterTurns = 2};
    for (int gap = 0; gap < gaps; ++gap) {
        const int cell = random.Range(0, grid.size());
        // The twin may be the cell itself, and a pair may be drawn again, so this blocks at most
        // twice `gaps` cells, not exactly that many.
        shapeAt[cell] = shapeAt[twin.Apply(grid, cell)] = BLOCKED;
    }
    return shapeAt;
}

// The most hemmed-in one, which would soonest be stranded.
int TightestFreeCell(Grid grid, const std::vector<int>& shapeAt, Random& random) {
    const auto isFree = [&](int cell) { return shapeAt[cell] == FREE; };
    std::vector<int> cells;
    for (int cell = 0; cell < grid.size(); ++cell) {
        if (isFree(cell))
            cells.push_back(cell);
    }
    // The minimum below is the first of equals, so shuffling settles ties at random. It needs at
    // least one free cell, which DraftLevel checks before it calls.
    random.Shuffle(cells);
    return std::ranges::min(cells, {}, [&](int cell) { return std::ranges::count_if(grid.Neighbours(cell), isFree); });
}

BlockShapeData ShapeOf(Grid grid, const std::vector<int>& cells) {
    CellBounds bounds;
    for (const int cell : cells)
        bounds.Add(grid.Position(cell));
    const Grid box{bounds.size().x, bounds.size().y};
    // The last field is the board cell of the box's corner, which the shape itself need not cover:
    // cells 1, 5 and 6 of a board 5 wide give a 2 by 2 box at cell 0 with the grid 0, 1, 1, 1.
    BlockShapeData shape{box.width, box.height, std::vector<int>(box.size()), grid.Cell(bounds.least)};
    for (const int cell : cells)
        shape.lstGrid[box.Cell(grid.Position(cell) - bounds.least)] = 1;
    return shape;
}

Result<std::string> DraftLevel(Grid grid, int shapes, int gaps, Random& random) {
    std::vector<int> shapeAt = DrawMask(grid, gaps, random);
    // Reads the map by reference, so each shape grown below sees the cells of the earlier ones as
    // gone.
    const auto isFree = [&](int cell) { return shapeAt[cell] == FREE; };
    if (!IsConnected(grid, isFree))
        return Fail("the board is in two parts");
    BlockLevelData level{.mapWidth = grid.width, .mapHeight = grid.height};
    for (int cell = 0; cell < grid.size(); ++cell)
        level.lstMapGrid.push_back(isFree(cell) ? BlockMapGridState::CAN_PLACE : BlockMapGridState::CANT_PLACE);

    for (int left = shapes; left > 0; --left) {
        const int freeCells = static_cast<int>(std::ranges::count(shapeAt, FREE));
        if (freeCells == 0)
            return Fail("the board is full too soon");
        // An even share of what is left, rounded, then one cell more or less. With 16 free cells
        // and 3 shapes that is 17 / 3 = 5, so 4 to 6. The last shape asks for the whole rest, as
        // no later one could take up a difference.
        const int share = (freeCells + left / 2) / left + (left > 1 ? random.Range(-1, 2) : 0);
        const std::vector<int> cells = GrowRegion(grid, TightestFreeCell(grid, shapeAt, random),
                                                  std::clamp(share, MIN_SHAPE_CELLS, MAX_SHAPE_CELLS), isFree, random);
        if (std::ssize(cells) < MIN_SHAPE_CELLS)
            return Fail("a shape is boxed in");
        for (const int cell : cells)
            shapeAt[cell] = level.shapeCount();
        level.lstShape.push_back(ShapeOf(grid, cells));
    }
    if (std::ranges::count(shapeAt, FREE) > 0)
        return Fail("cells are left over");
    // Every shape carries its own place in tipPos, so the order can change without losing the
    // solution.
    random.Shuffle(level.lstShape);
    return level.ToJson();
}

// Only 0 and 1, and the box no larger than the cells that it holds.
bool IsTight(const BlockShapeData& shape) {
    if (!std::ranges::all_of(shape.lstGrid, [](int cell) { return cell == 0 || cell == 1; }))
        return false;
    CellBounds bounds;
    for (const IVec2 cell : shape.Cells())
        bounds.Add(cell);
    return bounds.size() == IVec2(shape.width, shape.height);
}

// Lists each place that the game's rules allow a shape on the empty board, then has CoverEffort
// search them. Cells become bits of a Cover, so the board must have at most 400; Inspect turns
// away anything over 10 by 9 first.
double Effort(const BlockLevelData& level) {
    BlockModel empty;
    empty.levelData = level;
    const BlockModelProxy rules(empty);
    const Grid grid{level.mapWidth, level.mapHeight};
    Cover board;
    std::vector<std::vector<Cover>> places(level.shapeCount());
    for (int corner = 0; corner < grid.size(); ++corner) {
        board[corner] = level.lstMapGrid[corner] == BlockMapGridState::CAN_PLACE;
        for (int shape = 0; shape < level.shapeCount(); ++shape) {
            if (!rules.CanPlaceShape(grid.Position(corner).x, grid.Position(corner).y, shape))
                continue;
            Cover& place = places[shape].emplace_back();
            // A shape's cell, numbered by the board's width, is an offset from the corner, so the
            // two numbers add up: (1, 1) on a board 5 wide is 6, and from corner 7 it covers 13.
            for (const IVec2 cell : level.lstShape[shape].Cells())
                place.set(corner + grid.Cell(cell));
        }
    }
    return CoverEffort(board, places);
}

// Cuts a board with a few blocked cells into shapes, and ranks stages by their size and the effort of a search.
class BlockMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{.game = GameName::BLOCK, .folder = "Block", .lessons = {{1, 1}}, .kinds = {"blocked cell"}};
        plan.StartBandsAt(BANDS);
        for (int cells = MIN_SHAPE_CELLS; cells <= MAX_SHAPE_CELLS; ++cells)
            plan.kinds.push_back(fmt::format("{} cells", cells));
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const Band& band = BANDS[slot.band];
        // Range leaves out its upper end, so this adds no gap or one: even a band with 0 gaps can
        // get a blocked pair.
        return DraftLevel(band.board, band.shapes, band.gaps + random.Range(0, 2), random);
    }

    // The guide's hand stops on a shape's middle, but a shape hangs above the finger: only shapes of up to two lines
    // are still in reach of their place when the player lets go there.
    Result<std::string> Lesson(StageId, Random&) const override {
        constexpr Grid BOARD{5, 3};
        // The 6, 5 and 4 cells fill the board's 15, and three shapes keep within what Inspect
        // allows the guided stage.
        return BlockLevelData{.mapWidth = BOARD.width,
                              .mapHeight = BOARD.height,
                              .lstMapGrid = std::vector(BOARD.size(), BlockMapGridState::CAN_PLACE),
                              .lstShape = {ShapeOf(BOARD, {5, 10, 11, 12, 13, 14}), ShapeOf(BOARD, {0, 1, 2, 6, 7}),
                                           ShapeOf(BOARD, {3, 4, 8, 9})}}
            .ToJson();
    }

    // Parsing replays the solution through the rules.
    Result<StageFacts> Inspect(StageId id, const std::string& text) const override {
        const Result<BlockLevelData> level = BlockLevelData::Parse(text);
        if (!level)
            return level.failure();
        if (id == GUIDE_STAGE && (level->shapeCount() < 2 || level->shapeCount() > 3))
            return Fail("the guided stage has {} shapes, not two or three", level->shapeCount());
        const Grid grid{level->mapWidth, level->mapHeight};
        if (level->levelType != BlockLevelType::Rect || grid.width > MAX_BOARD.width || grid.height > MAX_BOARD.height)
            return Fail("the window cannot show this board");

        StageFacts facts;
        // Here BLOCKED means that no shape lies on a cell, so after the loop the count of such
        // cells can be held against the blocked ones in the level.
        std::vector<int> shapeAt(grid.size(), BLOCKED);
        for (int index = 0; const BlockShapeData& shape : level->lstShape) {
            if (std::max(shape.width, shape.height) > MAX_SHAPE_LENGTH)
                return Fail("shape {} does not fit its slot", index);
            if (!IsTight(shape))
                return Fail("shape {} is not drawn in ones and noughts that touch every side of its box", index);
            for (const IVec2 cell : shape.Cells())
                shapeAt[shape.tipPos + grid.Cell(cell)] = index;
            facts.kinds.insert(fmt::format("{} cells", shape.Cells().size()));
            ++index;
        }
        const auto blocked = std::ranges::count(level->lstMapGrid, BlockMapGridState::CANT_PLACE);
        if (std::ranges::count(shapeAt, BLOCKED) != blocked)
            return Fail("the shapes do not fill the board");
        if (blocked > 0)
            facts.kinds.insert("blocked cell");
        facts.difficulty = DIFFICULTY_PER_CELL * static_cast<double>(grid.size() - blocked) + Effort(*level);
        facts.fingerprint = PartitionFingerprint(grid, shapeAt);
        return facts;
    }
};

const bool REGISTERED = RegisterMaker<BlockMaker>();

} // namespace
} // namespace mirvel::stages
