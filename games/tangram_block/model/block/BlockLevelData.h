#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "games/tangram_block/model/block/BlockDefine.h"

// The records of a stage. Their field names are the JSON keys, and cells count row by row from the top left.
namespace mirvel::block {

struct BlockShapeData {
    int width = 0;
    int height = 0;
    std::vector<int> lstGrid; // 0 is empty, anything else filled.
    int tipPos = 0;           // The board cell under the box's top-left corner in the solution.
    bool isReverse = false;

    IVec2 size() const { return {width, height}; }
    // The filled cells, as column and line within the box.
    std::vector<IVec2> Cells() const;

    bool operator==(const BlockShapeData&) const = default;
};

struct BlockLevelData {
    static constexpr int MAX_SHAPES = 18;

    BlockLevelType levelType = BlockLevelType::Rect;
    int mapWidth = 0;
    int mapHeight = 0;
    std::vector<BlockMapGridState> lstMapGrid;
    std::vector<BlockShapeData> lstShape; // In tray order.
    bool isReverse = false;

    // Refuses what the rules cannot play, a solution that breaks them included.
    static Result<BlockLevelData> Parse(std::string_view text);
    std::string ToJson() const;

    int shapeCount() const { return static_cast<int>(lstShape.size()); }

    bool operator==(const BlockLevelData&) const = default;
};

} // namespace mirvel::block
