#pragma once

#include "games/colorfill/model/PathModel.h"

namespace mirvel::colorfill {

// The snake game's level in play. The game uses the single instance; tools make their own.
class ColorFillModel : public PathModel {
public:
    static ColorFillModel& inst() {
        static ColorFillModel model;
        return model;
    }

    OrderedMap<int, Arrow> lstArrow; // By cell.
    int tipStep = 0;                 // The hints given since the last reset.

protected:
    void InitData() override {
        PathModel::InitData();
        tipStep = 0;
    }
};

} // namespace mirvel::colorfill
