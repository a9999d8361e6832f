#pragma once

#include <map>
#include <optional>

#include "games/tangram_block/model/tangram/TangramLevelData.h"

namespace mirvel::tangram {

// The stage in play and where its pieces lie. The game uses inst(); checks make models of their own.
class TangramModel {
public:
    static constexpr int NO_PIECE = -1;

    static TangramModel& inst() {
        static TangramModel model;
        return model;
    }

    // Puts every piece of `levelData` into the tray.
    void Init() {
        dicPlacedPolygon.clear();
        lstTipPlacedShape.clear();
    }

    void Dispose() {
        levelData.reset();
        Init();
    }

    bool IsPlaced(int index) const { return dicPlacedPolygon.contains(index); }
    bool IsFixed(int index) const { return std::ranges::count(lstTipPlacedShape, index) > 0; }

    // The piece count when there is none.
    int FirstUnplaced() const {
        int index = 0;
        while (IsPlaced(index))
            ++index;
        return index;
    }

    std::optional<TangramLevelData> levelData;
    int selectIndex = NO_PIECE;              // The piece being dragged.
    std::map<int, Polygon> dicPlacedPolygon; // The pieces in the container, each moved to where it lies.
    std::vector<int> lstTipPlacedShape;      // Placed by hints, and fixed from then on.
    int currGuideIndex = 0;                  // The piece that the tutorial asks for.
};

} // namespace mirvel::tangram
