#pragma once

#include <map>

#include "games/tangram_block/model/block/BlockLevelData.h"

namespace mirvel::block {

// The stage in play and where its shapes lie. The game uses inst(); checks make models of their own.
class BlockModel {
public:
    static constexpr int NO_SHAPE = -1;

    static BlockModel& inst() {
        static BlockModel model;
        return model;
    }

    // Puts every shape of `levelData` into the tray.
    void Init() {
        selectShapeIndex = NO_SHAPE;
        dicPlacedShape.clear();
        lstTipPlacedShape.clear();
    }

    void Dispose() { *this = {}; }

    bool IsPlaced(int index) const { return dicPlacedShape.contains(index); }

    // A hinted shape can be dragged away, and a restart leaves it where it lies.
    bool WasHinted(int index) const { return std::ranges::count(lstTipPlacedShape, index) > 0; }
    // Whether it is marked as hinted.
    bool LiesAsHinted(int index) const {
        return WasHinted(index) && IsPlaced(index) && dicPlacedShape.at(index) == levelData.lstShape[index].tipPos;
    }

    int mode = 0; // From 1.
    int level = 0;
    BlockLevelData levelData;
    int selectShapeIndex = NO_SHAPE;   // The shape being dragged.
    std::map<int, int> dicPlacedShape; // For each shape on the board, the cell under its top-left corner.
    std::vector<int> lstTipPlacedShape;
    std::vector<bool> lisTriangleReverse; // For triangular cells, which have no rules.
};

} // namespace mirvel::block
