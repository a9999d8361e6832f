#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace mirvel::mazedash {

struct MzemMoreMap {
    std::vector<int> start;
    std::vector<int> end;
};

struct MonsterData {
    int x = 0;
    int y = 0;
};

struct IceFloor {
    int x = 0;
    int y = 0;
    int type = 0;
    int highType = 0;
};

struct TrapsData {
    std::string direction;
    IceFloor startPon;
    IceFloor endPon;
    double startTime = 0;
    double intervalTime = 0;
    double speed = 0;
};

// A stage of the second maze game, which has a format but no rules yet. The field names are the JSON keys.
struct MazeMoreLevelData {
    int width = 0;
    int height = 0;
    std::vector<int> botnIndex;
    std::vector<int> endIndex;
    std::vector<MzemMoreMap> mazeMapData;
    std::vector<MonsterData> MonstersData;
    std::vector<IceFloor> IceFloorData;
    std::vector<TrapsData> TrapsDatas;
    std::vector<MonsterData> PassPath;
    int OnMask = 0;

    // A missing member keeps its default; one of the wrong type is refused.
    static Result<MazeMoreLevelData> FromJson(std::string_view text);
};

} // namespace mirvel::mazedash
