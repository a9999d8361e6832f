#pragma once

#include "games/line_connect/model/flow/FlowLevelData.h"

namespace mirvel::line_connect {

// Hands the current stage from the entry object to the window. It stays until the next one is loaded.
class FlowModel {
public:
    static FlowModel& inst() {
        static FlowModel model;
        return model;
    }

    FlowLevelData levelData;
};

} // namespace mirvel::line_connect
