/*
 * Supplies the cell layout that the base window leaves empty, with one fixed cell size behind the
 * conversions in both directions.
 */
#pragma once

#include "framework/types/ObjPool.h"
#include "games/tangram_block/view/block/BlockWindow.h"

namespace mirvel::block {

// The shape-fitting game on square cells.
class BlockRectWindow : public BlockWindow {
public:
    // Play-frame pixels per cell, before a shape's own scale is applied.
    static constexpr float GRID_WIDTH = 60;
    static constexpr float GRID_HEIGHT = 60;

    BlockRectWindow();

protected:
    void CreateMap() override;
    void CreateAllShape() override;
    IVec2 FramePosToGridPos(Vec2 framePos) const override;
    Vec2 GridPosToFramePos(IVec2 gridPos) const override;
    void GenerateShapeShadowFrame(int shapeIndex) override;

private:
    void CreateShape(int shapeIndex);
    void FillWithShadow(Component& holder, const BlockShapeData& shape);

    // Serves the tray shadows and the target shadow; only the latter returns its cells.
    ObjPool<Owned<Element>> _blockGridShadowFramePool;
};

} // namespace mirvel::block
