/*
 * Plays the folding puzzle on a grid of optional cells, where an empty optional is a hole and the
 * colour EMPTY marks a cell still to be covered. Three records describe one position and have to
 * change together: the cell colours, one range per colour and the list of folds. CanFoldBlocks
 * tests a move and hands its images to FoldBlocks, while Undo, Reset and Tip repaint cells and
 * bring ranges and history into line. A changed position ends with the tutorial step being worked
 * out again from the history and the hinted colours.
 */
#include "games/grid_puzzles/model/folding/FoldingBlocksGameModel.h"

#include <set>

namespace mirvel::grid_puzzles {
namespace {

constexpr int EMPTY = FoldingBlocksGridModel::EMPTY;

} // namespace

FoldingBlocksGameModel& FoldingBlocksGameModel::inst() {
    static FoldingBlocksGameModel model;
    return model;
}

FoldingBlocksGameModel::FoldingBlocksGameModel(FoldingBlocksLevelData level) : levelData(std::move(level)) {
    Init();
}

void FoldingBlocksGameModel::Init() {
    // GetCurrGuideIndex reads the history and the hinted colours, so both are emptied before it
    // runs.
    InitGridModelListAndRangeList();
    lstOperation.clear();
    SetGameState(GameState::PLAYING);
    isGuideLevel = !levelData.lstGuideData.empty();
    currGuideIndex = GetCurrGuideIndex();
}

void FoldingBlocksGameModel::InitGridModelListAndRangeList() {
    lstGridModel.assign(levelData.width, std::vector<std::optional<FoldingBlocksGridModel>>(levelData.height));
    lstIsTipColor.assign(levelData.colorCount(), false);
    // A later entry takes a cell over, so a start cell that is a tip cell too starts empty.
    for (int color = 0; color < levelData.colorCount(); ++color) {
        for (const Cell cell : levelData.lstStartGrids[color])
            lstGridModel[cell.x][cell.y] = FoldingBlocksGridModel{cell, color, true};
    }
    for (const Cells& cells : levelData.lstTipGrids) {
        for (const Cell cell : cells)
            lstGridModel[cell.x][cell.y] = FoldingBlocksGridModel{cell};
    }
    // StartBlocksOf reads the grid, so the ranges can be made only after both passes have settled
    // who holds each cell.
    lstBlocksRange.clear();
    for (int color = 0; color < levelData.colorCount(); ++color)
        lstBlocksRange.push_back(BlocksRange::Around(StartBlocksOf(color)));
}

void FoldingBlocksGameModel::Dispose() {
    // The stage goes too, so levelData has to be filled again before the next Init.
    levelData = {};
    lstGridModel.clear();
    lstBlocksRange.clear();
    lstOperation.clear();
    ModelBase::Dispose();
}

void FoldingBlocksGameModel::SetGameState(GameState state) {
    _gameState = state;
    // Sent even when the state stays the same, so a restart in the middle of play is announced as
    // well.
    SendEvent(FoldingBlocksEvent::GAME_STATE_CHANGE);
}

const FoldingBlocksGridModel* FoldingBlocksGameModel::GridAt(Cell cell) const {
    if (cell.x < 0 || cell.x >= std::ssize(lstGridModel) || cell.y < 0 || cell.y >= std::ssize(lstGridModel[cell.x]))
        return nullptr;
    const auto& grid = lstGridModel[cell.x][cell.y];
    return grid ? &*grid : nullptr;
}

// Gives the same cells throughout play: a fold paints only EMPTY cells, and ReturnToStart never
// empties a start block.
Cells FoldingBlocksGameModel::StartBlocksOf(int color) const {
    Cells cells = CellsOf(color);
    std::erase_if(cells, [this](Cell cell) { return !GridAt(cell)->isStart; });
    return cells;
}

Cells FoldingBlocksGameModel::SolutionOf(int color) const {
    Cells cells = StartBlocksOf(color);
    for (const Cell cell : levelData.lstTipGrids[color]) {
        // A tip cell listed twice must count once, or the comparison in GetFirstNotStandardColor
        // could never match.
        if (std::ranges::count(cells, cell) == 0)
            cells.push_back(cell);
    }
    return cells;
}

Cells FoldingBlocksGameModel::CellsOf(int color) const {
    Cells cells;
    for (const auto& column : lstGridModel) {
        for (const auto& grid : column) {
            if (grid && grid->color == color)
                cells.push_back(grid->gridPos);
        }
    }
    return cells;
}

// The cells must exist, as a hole has no colour to set. Ranges and history are left to the caller.
void FoldingBlocksGameModel::Paint(const Cells& cells, int color) {
    for (const Cell cell : cells)
        lstGridModel[cell.x][cell.y]->color = color;
}

// A range touches a block on each side, so one that would leave the board has an image that does; and without
// a direction each block is its own image.
bool FoldingBlocksGameModel::CanFoldBlocks(int foldColor, Direction foldDirection, Cells& lstAddedGrid) const {
    // After a refusal the list holds only the images found before the blocked one, so it is of use
    // only when the result is true. In the header's drawing the range spans columns 0 and 1, so
    // RIGHT sends column 0 to 3 and column 1 to 2.
    lstAddedGrid.clear();
    for (const Cell cell : CellsOf(foldColor)) {
        const FoldingBlocksGridModel* target = GridAt(lstBlocksRange[foldColor].Mirror(cell, foldDirection));
        if (!target || target->color != EMPTY)
            return false;
        lstAddedGrid.push_back(target->gridPos);
    }
    return true;
}

// Tests nothing itself: the cells must come from CanFoldBlocks for the same colour and direction,
// with no change to the board in between.
void FoldingBlocksGameModel::FoldBlocks(int foldColor, Direction foldDirection, const Cells& lstAddedGrid) {
    lstBlocksRange[foldColor] = lstBlocksRange[foldColor].Doubled(foldDirection);
    Paint(lstAddedGrid, foldColor);
    lstOperation.push_back({foldColor, foldDirection});
    currGuideIndex = GetCurrGuideIndex();
}

bool FoldingBlocksGameModel::TryFold(int foldColor, Direction foldDirection) {
    Cells added;
    if (!CanFoldBlocks(foldColor, foldDirection, added))
        return false;
    FoldBlocks(foldColor, foldDirection, added);
    return true;
}

FoldingBlocksOperationModel FoldingBlocksGameModel::Undo(Cells& lstRemovedGrid, BlocksRange& oldBlocksRange) {
    const FoldingBlocksOperationModel operation = lstOperation.back();
    lstOperation.pop_back();
    // The images of a fold all lie outside the range that the colour had before it. Halving the
    // range first therefore lets Contains tell them from the older blocks.
    BlocksRange& range = lstBlocksRange[operation.operationColor];
    oldBlocksRange = std::exchange(range, range.Halved(operation.operationDirection));
    lstRemovedGrid = CellsOf(operation.operationColor);
    std::erase_if(lstRemovedGrid, [&](Cell cell) { return range.Contains(cell); });
    Paint(lstRemovedGrid, EMPTY);
    currGuideIndex = GetCurrGuideIndex();
    return operation;
}

void FoldingBlocksGameModel::Reset() {
    const std::vector<Cells> cellsByColor = GetColorGridModelList();
    for (int color = 0; color < levelData.colorCount(); ++color) {
        // A hinted colour keeps its cells, its range and any folds of its own in the history.
        if (!lstIsTipColor[color])
            ReturnToStart(color, cellsByColor[color]);
    }
    currGuideIndex = GetCurrGuideIndex();
}

// The colour's folds leave the history with it. No fold or hint takes a start block.
void FoldingBlocksGameModel::ReturnToStart(int color, const Cells& cells) {
    for (const Cell cell : cells) {
        if (!GridAt(cell)->isStart)
            lstGridModel[cell.x][cell.y]->color = EMPTY;
    }
    lstBlocksRange[color] = BlocksRange::Around(StartBlocksOf(color));
    // A fold left in the history would make Undo halve a range that is already back at the start.
    std::erase_if(lstOperation, [color](const auto& operation) { return operation.operationColor == color; });
}

void FoldingBlocksGameModel::Tip() {
    const std::vector<Cells> cellsByColor = GetColorGridModelList();
    const int tipColor = GetFirstNotStandardColor(cellsByColor);
    if (tipColor == EMPTY)
        return;
    // Clearing comes before painting: the lists were taken beforehand, so the other way round
    // would empty tip cells that had just been filled.
    ResetConflictColor(cellsByColor, tipColor);
    SetTipGrids(tipColor);
    lstIsTipColor[tipColor] = true;
    currGuideIndex = GetCurrGuideIndex();
}

std::vector<Cells> FoldingBlocksGameModel::GetColorGridModelList() const {
    std::vector<Cells> cellsByColor;
    for (int color = 0; color < levelData.colorCount(); ++color)
        cellsByColor.push_back(CellsOf(color));
    return cellsByColor;
}

int FoldingBlocksGameModel::GetFirstNotStandardColor(const std::vector<Cells>& lstColorGridModel) const {
    for (int color = 0; color < levelData.colorCount(); ++color) {
        // The two lists are ordered differently, hence the permutation. Hinted colours are passed
        // over, or two colours listing the same tip cell could take it from each other hint after
        // hint.
        if (!lstIsTipColor[color] && !std::ranges::is_permutation(lstColorGridModel[color], SolutionOf(color)))
            return color;
    }
    return EMPTY;
}

void FoldingBlocksGameModel::ResetConflictColor(const std::vector<Cells>& lstColorGridModel, int tipColor) {
    // The hinted colour goes back as well, since its own folds may cover cells outside its
    // solution. A colour in the way loses all its folds, not just the shared cells, so that its
    // range still fits its blocks.
    std::set<int> colors{tipColor};
    // Only a cell that two colours' tip cells list can hold a hinted colour; that one stays.
    for (const Cell cell : levelData.lstTipGrids[tipColor]) {
        if (const int holder = GridAt(cell)->color; holder != EMPTY && !lstIsTipColor[holder])
            colors.insert(holder);
    }
    for (const int color : colors)
        ReturnToStart(color, lstColorGridModel[color]);
}

void FoldingBlocksGameModel::SetTipGrids(int tipColor) {
    const Cells& tips = levelData.lstTipGrids[tipColor];
    Paint(tips, tipColor);
    // Without tip cells the colour is just its start blocks here, as ResetConflictColor has
    // already sent it back.
    lstBlocksRange[tipColor] = BlocksRange::Around(tips.empty() ? CellsOf(tipColor) : tips);
}

bool FoldingBlocksGameModel::CheckGameComplete() const {
    // Holes are not cells, so they do not count. Any full cover wins, whether or not it matches
    // the tip cells.
    return CellsOf(EMPTY).empty();
}

int FoldingBlocksGameModel::GetCurrGuideIndex() const {
    if (levelData.lstGuideData.empty())
        return -1;
    // Each step uses up one equal fold, in whatever order the folds were made. With steps 0 RIGHT,
    // 1 RIGHT, 0 RIGHT and the folds 1 RIGHT, 0 RIGHT, the first two steps find theirs and the
    // third does not, so the index is 2.
    std::vector<FoldingBlocksOperationModel> unused = lstOperation;
    int index = 0;
    for (const auto [color, direction] : levelData.lstGuideData) {
        // The folds of a hinted colour have left the history, so its steps count as done.
        if (!lstIsTipColor[color]) {
            const auto done = std::ranges::find(unused, FoldingBlocksOperationModel{color, direction});
            if (done == unused.end())
                break;
            unused.erase(done);
        }
        ++index;
    }
    return index;
}

const FoldingBlocksGuideData* FoldingBlocksGameModel::PendingGuideStep() const {
    // The flag is needed beside the index: without a tutorial the index is -1, which is also below
    // the step count of 0.
    const bool pending = isGuideLevel && currGuideIndex < std::ssize(levelData.lstGuideData);
    return pending ? &levelData.lstGuideData[currGuideIndex] : nullptr;
}

} // namespace mirvel::grid_puzzles
