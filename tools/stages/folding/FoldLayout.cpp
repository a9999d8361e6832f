/*
 * Lays out folding stages backwards, from the solved board. LayOutFolds has Packing add one colour
 * at a time: it draws random seeds, unfolds each into a sheet, tries the sheet in every place and
 * keeps the best. The room is a bit mask in which set bits are walls or used cells, so overlap and
 * contact are tested by shifts and counts. Crop comes last, once all colours are placed, and
 * splits each sheet into seed and tips.
 */
#include "tools/stages/folding/FoldLayout.h"

#include <bitset>

#include "games/grid_puzzles/model/folding/BlocksRange.h"
#include "tools/stages/grid/GridSearch.h"

namespace mirvel::stages {
namespace {

using namespace grid_puzzles;

constexpr int MAX_SEED_CELLS = 4;
constexpr float CORNER_STEP_CHANCE = 0.3f;
constexpr int MAX_FOLDS = 5;
constexpr int SHEETS_PER_COLOR = 14;
constexpr float MIN_FILL = 0.74f; // Of the cropped board.
// Against the share of a sheet's outline that touches something.
constexpr float SIZE_WEIGHT = 0.35f;
// Drawn once for each sheet, whereas the smaller luck below is drawn for each place and mainly
// decides between near equals.
constexpr float SHEET_LUCK = 0.15f;
constexpr float PLACE_LUCK = 0.02f;

// The room as bits, row by row, with a wall around it. Shifting a shape's bits moves it.
constexpr int STRIDE = 13;
using Mask = std::bitset<STRIDE * 14>;

int ShiftOf(IVec2 by) {
    return by.y * STRIDE + by.x;
}

// The added 1 leaves a free row and column for the wall. Cell (2, 1) becomes (3, 2), which is bit
// 2 * 13 + 3 = 29.
int BitOf(IVec2 at) {
    return ShiftOf(at + 1);
}

Mask MaskOf(const Cells& cells) {
    Mask mask;
    for (const Cell cell : cells)
        mask.set(BitOf({cell.x, cell.y}));
    return mask;
}

// A colour as it lies when solved. Its first cells are the seed.
struct Sheet {
    Cells cells;
    // Crop cuts the list here, so the order of the cells must be kept.
    size_t seedCells = 0;
};

void Move(Cells& cells, IVec2 by) {
    for (Cell& cell : cells)
        cell = {cell.x + by.x, cell.y + by.y};
}

Cells RandomSeed(bool irregular, bool scattered, Random& random) {
    const size_t count = random.Range(1, MAX_SEED_CELLS + 1);
    Cells seed{{0, 0}};
    while (seed.size() < count) {
        const Cell from = random.Pick(seed);
        IVec2 step = StepOf(random.Pick(FOLD_DIRECTIONS));
        // Adds the step turned by a quarter, which makes it diagonal: (1, 0) becomes (1, 1).
        if (scattered && random.Chance(CORNER_STEP_CHANCE))
            step += IVec2(-step.y, step.x);
        if (const Cell next{from.x + step.x, from.y + step.y}; std::ranges::count(seed, next) == 0)
            seed.push_back(next);
    }
    // A seed of the wrong sort is thrown away and drawn afresh, size included. Without that, a
    // single cell, which is always a full rectangle, could never become an irregular seed.
    return IsIrregular(seed) == irregular ? seed : RandomSeed(irregular, scattered, random);
}

// Its range starts at the origin.
Sheet RandomSheet(Cells seed, float wantedCells, Random& random) {
    Sheet sheet{std::move(seed)};
    sheet.seedCells = sheet.cells.size();
    BlocksRange range = BlocksRange::Around(sheet.cells);
    // Every fold doubles the cells, so a sheet can overshoot. With 10 as enough, a seed of 3 goes
    // to 6 and then 12.
    const float enough = wantedCells * random.Range(0.4f, 1.1f);
    for (int folds = 0; folds < MAX_FOLDS && (folds == 0 || sheet.cells.size() < enough); ++folds) {
        const Direction direction = random.Pick(FOLD_DIRECTIONS);
        // Loops over a copy, because the list grows inside the loop.
        for (const Cell cell : Cells(sheet.cells))
            sheet.cells.push_back(range.Mirror(cell, direction));
        // Only after all cells are mirrored, as they must share the old range.
        range = range.Doubled(direction);
    }
    Move(sheet.cells, {-range.x, -range.y});
    return sheet;
}

class Packing {
public:
    Packing(const FoldRecipe& recipe, Random& random) : _recipe(recipe), _random(random) {
        // Everything starts as taken, then the room's own cells are cleared, which leaves the wall
        // around them.
        _taken.set();
        for (int cell = 0; cell < recipe.room.size(); ++cell)
            _taken.reset(BitOf(recipe.room.Position(cell)));
    }

    bool AddColor() {
        const auto freeCells = static_cast<float>((~_taken).count());
        // An even share for the colours still to come: 48 free cells and 4 colours give 12. The
        // divisor stays above 0 as long as no more than recipe.colors are added.
        const float wantedCells = freeCells / (_recipe.colors - std::ssize(_sheets));
        _best = {};
        // Irregular seeds go first, while later colours can still use their gaps.
        const bool irregular = std::ssize(_sheets) < _recipe.irregular;
        for (int tries = 0; tries < SHEETS_PER_COLOR; ++tries) {
            Cells seed = RandomSeed(irregular, _recipe.scattered, _random);
            TryEverywhere(RandomSheet(std::move(seed), wantedCells, _random), wantedCells);
        }
        if (_best.sheet.cells.empty())
            return false;
        Move(_best.sheet.cells, _best.at);
        _taken |= MaskOf(_best.sheet.cells);
        _sheets.push_back(_best.sheet);
        return true;
    }

    Result<FoldingBlocksLevelData> Crop() {
        Cells all;
        for (const Sheet& sheet : _sheets)
            all.insert(all.end(), sheet.cells.begin(), sheet.cells.end());
        const BlocksRange range = BlocksRange::Around(all);
        // A range's width and height are one less than its cells across and down, hence the added
        // 1.
        FoldingBlocksLevelData level{.width = range.width + 1, .height = range.height + 1};
        // An 8 x 8 board needs 48 cells, as 0.74 of 64 is 47.36. The connection test uses the
        // room's coordinates, so it comes before the sheets are moved.
        if (all.size() < MIN_FILL * level.width * level.height ||
            !IsConnected(_recipe.room, [&](int cell) { return _taken.test(BitOf(_recipe.room.Position(cell))); }))
            return Fail("a ragged board");

        // Colour numbers follow the list, so without this the irregular seeds would always have
        // the lowest.
        _random.Shuffle(_sheets);
        for (Sheet& sheet : _sheets) {
            Move(sheet.cells, {-range.x, -range.y});
            const auto firstTip = sheet.cells.begin() + std::ptrdiff_t(sheet.seedCells);
            level.lstStartGrids.emplace_back(sheet.cells.begin(), firstTip);
            level.lstTipGrids.emplace_back(firstTip, sheet.cells.end());
        }
        return level;
    }

private:
    struct Placement {
        Sheet sheet;
        IVec2 at{};
        float score = -1e9f;
    };

    void TryEverywhere(const Sheet& sheet, float wantedCells) {
        const BlocksRange range = BlocksRange::Around(sheet.cells);
        // Counts the offsets that keep the sheet inside: a room 8 wide and a sheet 3 wide, whose
        // range has width 2, leave 6.
        const Grid places{_recipe.room.width - range.width, _recipe.room.height - range.height};
        if (places.width <= 0 || places.height <= 0)
            return;
        const Mask body = MaskOf(sheet.cells);
        // The cells that share an edge with the sheet. The wall's columns keep sideways shifts
        // from running into the next row's room.
        const Mask outline = (body << 1 | body >> 1 | body << STRIDE | body >> STRIDE) & ~body;
        // The logarithm treats too large and too small alike: twice or half the wanted size costs
        // 0.35.
        const float merit =
            _random.Range(0.0f, SHEET_LUCK) - SIZE_WEIGHT * std::abs(std::log2(sheet.cells.size() / wantedCells));
        for (int place = 0; place < places.size(); ++place) {
            const IVec2 at = places.Position(place);
            // Shifts the room back instead of moving the sheet, so body and outline are worked out
            // only once.
            const Mask taken = _taken >> ShiftOf(at);
            if ((body & taken).any())
                continue;
            // Walls count as touched too, which draws sheets to the edges.
            const float touching = static_cast<float>((outline & taken).count()) / outline.count();
            if (const float score = merit + touching + _random.Range(0.0f, PLACE_LUCK); score > _best.score)
                _best = {sheet, at, score};
        }
    }

    const FoldRecipe& _recipe;
    Random& _random;
    Mask _taken;
    std::vector<Sheet> _sheets;
    Placement _best;
};

} // namespace

// Compares the cells with their bounding box: three in an L have a box of 2 x 2, and 3 is less
// than 4. The cells must be distinct.
bool IsIrregular(const Cells& seed) {
    const BlocksRange range = BlocksRange::Around(seed);
    return std::ssize(seed) < (range.width + 1) * (range.height + 1);
}

Result<FoldingBlocksLevelData> LayOutFolds(const FoldRecipe& recipe, Random& random) {
    Packing packing(recipe, random);
    for (int color = 0; color < recipe.colors; ++color) {
        if (!packing.AddColor())
            return Fail("no room for colour {}", color);
    }
    return packing.Crop();
}

} // namespace mirvel::stages
