#pragma once

#include <algorithm>
#include <vector>

#include "games/mazedash/model/data/MazeDashDefine.h"

namespace mirvel::mazedash {

// One player, as a plain value: the body it has laid and the cells that the last swipe planned for it.
// A cell's heading is the way the body leaves it; the head's is the way it arrived.
struct MazeDashPlayerModel {
    std::vector<int> lstPlayerBody;     // Start cell first, head last.
    std::vector<int> lstPlayerBodyTemp; // Planned; they move into the body one by one as the dash is shown.
    std::vector<MazeDashDirection> lstDirection;
    std::vector<MazeDashDirection> lstDirectionTemp;
    float speed = 0; // Cells per second.
    MazeDashDirection direction = MazeDashDirection::RIGHT;

    MazeDashPlayerModel Clone() const { return *this; }

    int head() const { return lstPlayerBody.back(); }
    bool HasPlan() const { return !lstPlayerBodyTemp.empty(); }
    // Where the head will be once the plan has been shown.
    int plannedHead() const { return HasPlan() ? lstPlayerBodyTemp.back() : head(); }
    bool Occupies(int cell) const {
        return std::ranges::find(lstPlayerBody, cell) != lstPlayerBody.end() ||
               std::ranges::find(lstPlayerBodyTemp, cell) != lstPlayerBodyTemp.end();
    }

    bool operator==(const MazeDashPlayerModel&) const = default;
};

using MazeDashPlayers = std::vector<MazeDashPlayerModel>;

} // namespace mirvel::mazedash
