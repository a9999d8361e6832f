/*
 * Reads the JSON text of a stage into a checked list of gears. Parse converts the entries one by
 * one through ReadGear and then looks over the finished list, since whether a motor and a mission
 * gear exist shows only there.
 */
#include "games/grid_puzzles/model/gear/GearLevelData.h"

#include "engine/core/Json.h"
#include "games/grid_puzzles/model/gear/GearGameModel.h"

namespace mirvel::grid_puzzles {
namespace {

GearGearData ReadGear(const Json& json) {
    // One below the count, because the number serves as an index.
    return {.size = json["size"].Int(0, GearDefine::GEAR_SIZE_COUNT - 1),
            .type = json["type"].Enum<GearGearType>(),
            .targetSpeed = json.Or("targetSpeed", 0).Float(),
            .position = {json["position"]["x"].Float(), json["position"]["y"].Float()}};
}

} // namespace

Result<GearLevelData> GearLevelData::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<GearLevelData> {
        GearLevelData level{json["lstGearData"].ListOf(ReadGear)};
        if (std::ranges::count(level.lstGearData, GearGearType::ACTIVABLE, &GearGearData::type) == 0)
            return Fail("no motor");
        if (std::ranges::none_of(level.lstGearData, &GearGameModel::IsMissionGear, &GearGearData::type))
            return Fail("no mission gear");
        return level;
    });
}

} // namespace mirvel::grid_puzzles
