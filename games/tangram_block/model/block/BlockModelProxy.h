#pragma once

#include "games/tangram_block/model/block/BlockModel.h"

namespace mirvel::block {

// The placement rules for square cells. A shape's place is that of its box's top-left corner.
// The model must outlive the rules.
class BlockModelProxy {
public:
    explicit BlockModelProxy(const BlockModel& model) : _modelBlock(model) {}
    static BlockModelProxy& inst();

    int GetMapIndex(int column, int line) const { return level().mapWidth * line + column; }
    IVec2 GetColumnAndLine(int mapIndex) const { return {mapIndex % level().mapWidth, mapIndex / level().mapWidth}; }
    bool IsShapeInRange(int shapeX, int shapeY, int shapeWidth, int shapeHeight) const;
    bool IsGuideLevel() const;
    bool IsShapeOverlap(int shapeIndex1, int mapGridIndex1, int shapeIndex2, int mapGridIndex2) const;
    // The shape's own former place is no obstacle. The guide level allows only the solution.
    bool CanPlaceShape(int placeColumn, int placeLine, int shapeIndex) const;
    // The nearest allowed place within two cells; of equally near ones the leftmost, then the highest.
    std::optional<IVec2> GetNearestCanPlacePos(IVec2 pos, int shapeIndex) const;
    bool IsGameFinish() const;

private:
    const BlockLevelData& level() const { return _modelBlock.levelData; }

    const BlockModel& _modelBlock;
};

} // namespace mirvel::block
