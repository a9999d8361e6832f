/*
 * Turns the JSON text of a stage into a plain value, working inwards from the stage object to its
 * lists and the small records in them. FromJson hands the parse to ReadJson and fills the members
 * in its callback, with one reader function for each kind of record.
 */
#include "games/mazedash/model/data/MazeMoreLevelData.h"

#include "engine/core/Json.h"

namespace mirvel::mazedash {
namespace {

// An absent list becomes an empty one, so the callers can ask for Ints or ListOf without a test of
// their own.
Json ListIn(const Json& json, std::string_view key) {
    return json.Or(key, Json::Array{});
}

MzemMoreMap ReadMap(const Json& json) {
    return {ListIn(json, "start").Ints(), ListIn(json, "end").Ints()};
}

MonsterData ReadMonster(const Json& json) {
    return {json.Or("x", 0).Int(), json.Or("y", 0).Int()};
}

IceFloor ReadIceFloor(const Json& json) {
    return {json.Or("x", 0).Int(), json.Or("y", 0).Int(), json.Or("type", 0).Int(), json.Or("highType", 0).Int()};
}

TrapsData ReadTrap(const Json& json) {
    TrapsData trap;
    trap.direction = json.Or("direction", "").String();
    // A missing point is passed on as a null value, not as an empty object, so ReadIceFloor has to
    // accept both. The two ends of a trap share the record of an ice floor.
    trap.startPon = ReadIceFloor(json.Or("startPon", nullptr));
    trap.endPon = ReadIceFloor(json.Or("endPon", nullptr));
    trap.startTime = json.Or("startTime", 0).Double();
    trap.intervalTime = json.Or("intervalTime", 0).Double();
    trap.speed = json.Or("speed", 0).Double();
    return trap;
}

} // namespace

Result<MazeMoreLevelData> MazeMoreLevelData::FromJson(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<MazeMoreLevelData> {
        // This comes before the reads by key, so that an array or a bare number at the top gets
        // this message.
        if (!json.IsObject())
            return Fail("a stage must be an object");
        MazeMoreLevelData data;
        data.width = json.Or("width", 0).Int();
        data.height = json.Or("height", 0).Int();
        data.botnIndex = ListIn(json, "botnIndex").Ints();
        data.endIndex = ListIn(json, "endIndex").Ints();
        data.mazeMapData = ListIn(json, "mazeMapData").ListOf(ReadMap);
        data.MonstersData = ListIn(json, "MonstersData").ListOf(ReadMonster);
        data.IceFloorData = ListIn(json, "IceFloorData").ListOf(ReadIceFloor);
        data.TrapsDatas = ListIn(json, "TrapsDatas").ListOf(ReadTrap);
        // A path cell has the same x and y as a monster, so the same reader serves both lists.
        data.PassPath = ListIn(json, "PassPath").ListOf(ReadMonster);
        data.OnMask = json.Or("OnMask", 0).Int();
        return data;
    });
}

} // namespace mirvel::mazedash
