#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Slab.h"
#include "framework/types/ObjPool.h"
#include "games/grid_puzzles/model/folding/FoldingBlocksGameModel.h"

namespace mirvel::grid_puzzles {

// The objects that show a folding board, and where its cells lie. Those in use are children of this behaviour's
// object, which rests at the world's origin; the idle blocks are roots, and are destroyed with it.
class BlockBoard : public Behaviour {
public:
    static constexpr float BLOCK_BG_Z = -0.01f;
    static constexpr float BLOCK_Z = -0.02f;

    explicit BlockBoard(const FoldingBlocksGameModel& model);

    float gridSize() const { return _gridSize; }
    // Of a cell's centre, or of any point counted in cells.
    Vec2 PositionOf(Vec2 cell) const { return _startPos + cell * _gridSize; }
    Vec2 PositionOf(Cell cell) const { return PositionOf(Vec2(cell.x, cell.y)); }
    // It may be a hole, or outside the board.
    Cell CellAt(Vec2 position) const;

    // Null where there is none.
    Slab* BlockAt(Cell cell) const { return _lstBlock[cell.x][cell.y]; }
    Slab& AddBlock(Cell cell, int color);
    void RemoveBlock(Cell cell);
    // Makes the blocks those of the model, at rest.
    void RefreshAllGrid();

    // A block that lies over a cell without being that cell's. Hand it back when it has served.
    Slab& GetBlockFromPool(Cell cell, int color);
    void StoreBlockToPool(Slab& block);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FitCard();
    void Place(Slab& slab, Cell cell, float z) const;

    const FoldingBlocksGameModel& _model;
    float _gridSize;
    Vec2 _startPos; // The centre of cell (0, 0).
    ObjPool<Weak<Slab>> _blockPool;
    std::vector<std::vector<Weak<Slab>>> _lstBlock; // [x][y]
};

} // namespace mirvel::grid_puzzles
