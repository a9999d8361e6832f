/*
 * Draws a folding board: it derives the cell size and origin from the level, lays one well under
 * each cell that is no hole, and shows coloured cells with pooled blocks. _lstBlock records which
 * block belongs to which cell; blocks borrowed through GetBlockFromPool are not in it, so the
 * borrower must store them again. The model is only read here, and whoever changes it must update
 * the blocks or call RefreshAllGrid.
 */
#include "games/grid_puzzles/view/BlockBoard.h"

#include "games/grid_puzzles/view/FoldingBlocksAssets.h"
#include "games/grid_puzzles/view/FoldingBlocksDefine.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr Rect GAME_RANGE = FoldingBlocksDefine::GAME_RANGE;
constexpr float CARD_MARGIN = 0.12f; // World units.
// In cells: a block's face and lower edge together are centred on its well.
constexpr float WELL_DROP = 0.035f;

Vec2 CellCounts(const FoldingBlocksLevelData& level) {
    return {level.width, level.height};
}

// Whole pixels, so that every cell is drawn alike.
float FitGridSize(const FoldingBlocksLevelData& level) {
    // The tighter axis decides. For 6 by 6 cells the room is 0.967 by 1.25, which rounds to 0.97;
    // for 3 by 3 it is 1.93 by 2.5, which is capped at 1.5.
    const Vec2 room = GAME_RANGE.size() / CellCounts(level);
    return std::min(RoundToInt(std::min(room.x, room.y) * 100) * 0.01f, FoldingBlocksDefine::MAX_GRID_SIZE);
}

Weak<Slab> CreateBlock() {
    return FoldingBlocksAssets::inst->block->Instantiate().Get<Slab>();
}

} // namespace

// The origin is half of the n - 1 steps before the middle: 4 columns of 1.45 around x = 0 start at
// -2.175. It needs _gridSize, which is therefore declared earlier.
BlockBoard::BlockBoard(const FoldingBlocksGameModel& model)
    : _model(model),
      _gridSize(FitGridSize(model.levelData)),
      _startPos(GAME_RANGE.center() - (CellCounts(model.levelData) - 1.0f) * _gridSize / 2.0f),
      _blockPool(&CreateBlock),
      _lstBlock(model.levelData.width, std::vector<Weak<Slab>>(model.levelData.height)) {}

void BlockBoard::OnCreate() {
    FitCard();
    for (const auto& column : _model.lstGridModel) {
        for (const auto& grid : column) {
            if (!grid)
                continue;
            SceneObject& well = FoldingBlocksAssets::inst->blockBg->Instantiate(&object());
            Place(*well.Get<Slab>(), grid->gridPos, BLOCK_BG_Z);
            // Place sets the position outright, so the drop has to follow it.
            well.localPosition.y -= WELL_DROP * _gridSize;
        }
    }
    RefreshAllGrid();
}

void BlockBoard::OnDestroy() {
    for (const Slab* block : _blockPool.GetAll()) {
        if (block)
            block->object().Destroy();
    }
    _blockPool.Clear();
}

void BlockBoard::FitCard() {
    SceneObject& card = *object().Find(FoldingBlocksAssets::CARD);
    card.localPosition = GAME_RANGE.center() - Vec2(0, WELL_DROP * _gridSize);
    card.Get<Slab>()->size = CellCounts(_model.levelData) * _gridSize + 2 * CARD_MARGIN;
}

Cell BlockBoard::CellAt(Vec2 position) const {
    // Undoes PositionOf. Positions are cell centres, so rounding gives each cell half a step on
    // either side.
    const Vec2 cell = (position - _startPos) / _gridSize;
    return {RoundToInt(cell.x), RoundToInt(cell.y)};
}

void BlockBoard::Place(Slab& slab, Cell cell, float z) const {
    slab.object().localPosition = PositionOf(cell);
    slab.object().localScale = Vec2(_gridSize);
    slab.z = z;
    // A pooled block may still carry the angle of its last turn.
    slab.hinge = {};
}

Slab& BlockBoard::AddBlock(Cell cell, int color) {
    Slab& block = GetBlockFromPool(cell, color);
    // Overwrites the slot, so a block already there must be removed first or nothing could find it
    // to store it.
    _lstBlock[cell.x][cell.y] = &block;
    return block;
}

void BlockBoard::RemoveBlock(Cell cell) {
    if (Slab* block = std::exchange(_lstBlock[cell.x][cell.y], nullptr))
        StoreBlockToPool(*block);
}

void BlockBoard::RefreshAllGrid() {
    for (const auto& column : _model.lstGridModel) {
        for (const auto& grid : column) {
            if (!grid)
                continue;
            RemoveBlock(grid->gridPos);
            if (grid->color != FoldingBlocksGridModel::EMPTY)
                AddBlock(grid->gridPos, grid->color);
        }
    }
}

Slab& BlockBoard::GetBlockFromPool(Cell cell, int color) {
    Slab& block = *_blockPool.Get();
    block.object().SetParent(&object());
    block.object().SetActive(true);
    // The marker and material are set at every loan, since the block may have served another
    // colour before.
    block.object().Find(FoldingBlocksAssets::TIP)->SetActive(_model.lstIsTipColor[color]);
    block.material = FoldingBlocksAssets::inst->arrBlockMat[color];
    Place(block, cell, BLOCK_Z);
    return block;
}

void BlockBoard::StoreBlockToPool(Slab& block) {
    block.object().SetParent(nullptr);
    block.object().SetActive(false);
    _blockPool.Store(&block);
}

} // namespace mirvel::grid_puzzles
