/*
 * Finds folds that solve a level by trying them on a model, colour by colour. Explore goes depth
 * first and takes back each fold on return, so one model serves the whole search.
 */
#include "games/grid_puzzles/model/folding/FoldSearch.h"

namespace mirvel::grid_puzzles {
namespace {

void Explore(FoldingBlocksGameModel& model, int color, std::vector<Unfolding>& found) {
    Unfolding here{model.CellsOf(color)};
    // A shape already found is not explored again, which keeps the search from repeating itself.
    // The folds kept are those that reached it first, not necessarily the fewest.
    if (std::ranges::count(found, here.cells, &Unfolding::cells) > 0)
        return;
    for (const FoldingBlocksOperationModel& operation : model.lstOperation)
        here.folds.push_back(operation.operationDirection);
    found.push_back(std::move(here));

    for (const Direction direction : FOLD_DIRECTIONS) {
        // A refused fold is skipped along with its Undo, so folds and undos stay paired.
        if (!model.TryFold(color, direction))
            continue;
        Explore(model, color, found);
        Cells removed;
        BlocksRange range;
        model.Undo(removed, range);
    }
}

} // namespace

std::vector<Unfolding> ListUnfoldings(const FoldingBlocksLevelData& level, int color) {
    FoldingBlocksGameModel model(level);
    std::vector<Unfolding> found;
    Explore(model, color, found);
    return found;
}

Result<std::vector<FoldingBlocksOperationModel>> FindAnswer(const FoldingBlocksLevelData& level) {
    std::vector<FoldingBlocksOperationModel> answer;
    const FoldingBlocksGameModel board(level);
    for (int color = 0; color < level.colorCount(); ++color) {
        // Each colour is searched on a fresh model, and the answer lists all folds of colour 0
        // before those of colour 1.
        const Cells place = board.SolutionOf(color);
        const std::vector<Unfolding> unfoldings = ListUnfoldings(level, color);
        const auto solved = std::ranges::find_if(unfoldings, [&](const Unfolding& unfolding) {
            // The order of the cells depends on the folds, so only the set is compared.
            return std::ranges::is_permutation(unfolding.cells, place);
        });
        // One colour without a solution fails the whole level.
        if (solved == unfoldings.end())
            return Fail("no folds take colour {} to its tip cells", color);
        for (const Direction direction : solved->folds)
            answer.push_back({color, direction});
    }
    return answer;
}

} // namespace mirvel::grid_puzzles
