#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "framework/types/Position.h"

namespace mirvel::grid_puzzles {

// Stage files hold these numbers.
enum class GearGearType {
    MOVABLE,
    SOLUTION, // Starts in the inventory.
    FIXED,
    ACTIVABLE, // A motor.
    MISSION_SPIN,
    MISSION_CW,
    MISSION_CCW,
    FLEXIBLE,
    MISSION_SPEED,
};

struct GearGearData {
    int size = 0; // An index into GearDefine::LST_GEAR_SIZE.
    GearGearType type = GearGearType::MOVABLE;
    float targetSpeed = 0; // Positive is clockwise.
    Position2D position;
};

struct GearInventoryModel {
    int dataIndex = 0;
};

struct GearLevelData {
    // Refuses unknown sizes and types, and a stage without a motor or a mission gear.
    static Result<GearLevelData> Parse(std::string_view text);

    std::vector<GearGearData> lstGearData;
};

} // namespace mirvel::grid_puzzles
