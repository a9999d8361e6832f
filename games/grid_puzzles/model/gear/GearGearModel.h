#pragma once

#include "games/grid_puzzles/model/gear/GearDefine.h"
#include "games/grid_puzzles/model/gear/GearLevelData.h"

namespace mirvel::grid_puzzles {

enum class GearLinkState {
    NOT_LINK,
    VALID_LINK,   // Driven.
    INVALID_LINK, // Jammed.
};

// One gear of the stage, on the board or in the inventory.
struct GearGearModel {
    float diameter() const { return GearDefine::Diameter(size); }
    // The distance between the centres at which the tips of the teeth touch.
    float ReachTo(const GearGearModel& other) const { return (diameter() + other.diameter()) / 2; }
    // Between the tips of the teeth; negative once they interleave.
    float GapTo(const GearGearModel& other) const { return glm::distance(gearPos, other.gearPos) - ReachTo(other); }

    int id = 0;
    int initSize = 0;
    int size = 0;
    GearGearType type = GearGearType::MOVABLE;
    GearLinkState linkState = GearLinkState::NOT_LINK;
    bool canLink = false; // Would mesh with the picked-up gear; for that gear, that it may be put down.
    float initSpeed = 0;
    float speed = 0;
    Vec2 initGearPos{};
    Vec2 gearPos{};
};

} // namespace mirvel::grid_puzzles
