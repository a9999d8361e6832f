#pragma once

#include "games/colorfill/model/PathModel.h"

namespace mirvel::colorfill {

// The one-line game's level in play. The game uses the single instance; tools make their own.
class FillOneLineModel : public PathModel {
public:
    static FillOneLineModel& inst() {
        static FillOneLineModel model;
        return model;
    }

    // The furthest position of the solution that a hint has shown. It was paid for, so it survives a reset.
    int tipGridCount = 0;

protected:
    void InitData() override {
        PathModel::InitData();
        tipGridCount = 0;
    }
};

} // namespace mirvel::colorfill
