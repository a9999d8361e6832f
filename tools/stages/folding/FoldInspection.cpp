/*
 * Judges a folding stage and gathers its facts. InspectFolds turns the cells each colour could
 * cover into bit sets, and CountFillings combines these to see whether the board can be filled in
 * more than one way. An answer is then replayed on the game's own model, and the folds it uses
 * feed the difficulty and the kinds. Bit sets and fingerprint both number cells by the level's
 * grid.
 */
#include "tools/stages/folding/FoldInspection.h"

#include <bitset>

#include "games/grid_puzzles/model/folding/FoldSearch.h"
#include "tools/stages/folding/FoldLayout.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using namespace grid_puzzles;

// The size of every CellSet. InspectFolds turns larger boards away before it sets a bit.
constexpr int MAX_CELLS = 128;
constexpr int HOLE = -1;
constexpr const char* HOLE_KIND = "hole";
constexpr const char* IRREGULAR_KIND = "irregular seed";
constexpr const char* TUTORIAL_KIND = "tutorial";

using CellSet = std::bitset<MAX_CELLS>;
// What each colour could cover.
using Choices = std::vector<std::vector<CellSet>>;

CellSet SetOf(Grid grid, const Cells& cells) {
    CellSet set;
    for (const Cell cell : cells)
        set.set(grid.Cell({cell.x, cell.y}));
    return set;
}

// Stops counting at 2.
int CountFillings(const Choices& choices, size_t color, const CellSet& open) {
    CellSet reachable;
    // Joins all that the remaining colours could still cover without leaving the open cells.
    for (size_t later = color; later < choices.size(); ++later) {
        for (const CellSet& choice : choices[later]) {
            if ((choice & ~open).none())
                reachable |= choice;
        }
    }
    // Since reachable lies within open, a difference means that some open cell is beyond every
    // remaining colour, and the result is 0. With no colours left, it is 1 only if nothing is
    // open.
    if (reachable != open || color == choices.size())
        return open.none();
    int fillings = 0;
    for (const CellSet& choice : choices[color]) {
        // Colours may not overlap, so a choice must lie wholly on open cells, and the next colour
        // gets what it leaves. The test for 2 skips needless searches.
        if (fillings < 2 && (choice & ~open).none())
            fillings += CountFillings(choices, color + 1, open & ~choice);
    }
    return fillings;
}

Result<> Replay(const FoldingBlocksLevelData& level, const std::vector<FoldingBlocksOperationModel>& folds) {
    FoldingBlocksGameModel model(level);
    for (const auto [color, direction] : folds) {
        if (!model.TryFold(color, direction))
            return Fail("colour {} cannot fold {}", color, direction);
    }
    if (!model.CheckGameComplete())
        return Fail("its folds leave a cell empty");
    return {};
}

// What the player sees: the cells, and which of the blocks on them belong together.
std::string FingerprintOf(const FoldingBlocksLevelData& level) {
    constexpr int EMPTY_CELL = -2;
    const Grid grid{level.width, level.height};
    std::vector<int> groups(grid.size(), HOLE);
    for (int color = 0; color < level.colorCount(); ++color) {
        for (const Cell cell : level.lstStartGrids[color])
            groups[grid.Cell({cell.x, cell.y})] = color;
        // All tips share one mark, whichever colour will fill them, because they look equally
        // empty. Cells in neither list stay holes.
        for (const Cell cell : level.lstTipGrids[color])
            groups[grid.Cell({cell.x, cell.y})] = EMPTY_CELL;
    }
    return PartitionFingerprint(grid, groups);
}

} // namespace

// Goes into the game's plan, where each kind listed must occur in some stage. The names must
// therefore match those that InspectFolds inserts.
std::vector<std::string> FoldKinds() {
    std::vector<std::string> kinds{HOLE_KIND, IRREGULAR_KIND, TUTORIAL_KIND};
    for (const Direction direction : FOLD_DIRECTIONS)
        kinds.emplace_back(EnumName(direction));
    return kinds;
}

Result<StageFacts> InspectFolds(const FoldingBlocksLevelData& level) {
    const Grid grid{level.width, level.height};
    if (grid.size() > MAX_CELLS)
        return Fail("a board of {} x {} is too large", grid.width, grid.height);

    StageFacts facts;
    Choices choices(level.colorCount());
    CellSet board;
    for (int color = 0; color < level.colorCount(); ++color) {
        // What this colour covers in the intended solution, seed and tips together.
        const CellSet place = SetOf(grid, level.lstStartGrids[color]) | SetOf(grid, level.lstTipGrids[color]);
        board |= place;
        for (const Unfolding& unfolding : ListUnfoldings(level, color)) {
            choices[color].push_back(SetOf(grid, unfolding.cells));
            // Adds 1 for each unfolding that strays outside the colour's own place: of 6
            // unfoldings, 2 of them straying, 2 count.
            facts.difficulty += (choices[color].back() & ~place).any();
        }
    }
    // A count of 0 passes here and is left to the search for an answer.
    if (CountFillings(choices, 0, board) > 1)
        return Fail("the board can be filled in several ways");

    auto answer = FindAnswer(level);
    if (!answer)
        return answer.failure();
    // A tutorial takes the place of the answer found, so the replay, the number of folds and the
    // directions below all come from it.
    if (!level.lstGuideData.empty()) {
        facts.kinds.insert(TUTORIAL_KIND);
        answer->clear();
        for (const auto [color, direction] : level.lstGuideData)
            answer->push_back({color, direction});
    }
    if (const Result<> replayed = Replay(level, *answer); !replayed)
        return replayed.failure();

    // Comes on top of the stray positions: 7 of those and 5 folds make 12.
    facts.difficulty += static_cast<double>(answer->size());
    facts.fingerprint = FingerprintOf(level);
    for (const FoldingBlocksOperationModel& fold : *answer)
        facts.kinds.emplace(EnumName(fold.operationDirection));
    if (std::cmp_less(board.count(), grid.size()))
        facts.kinds.insert(HOLE_KIND);
    if (std::ranges::any_of(level.lstStartGrids, IsIrregular))
        facts.kinds.insert(IRREGULAR_KIND);
    return facts;
}

} // namespace mirvel::stages
