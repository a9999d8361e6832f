#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "progression/model/mission/MissionData.h"
#include "progression/model/mission/MissionInfo.h"

namespace mirvel {

// The missions and their progress, by id and in table order. MissionManager fills and changes it,
// and keeps a record for every mission.
struct MissionModel {
    static MissionModel& inst() {
        static MissionModel model;
        return model;
    }

    OrderedMap<std::string, MissionData> dicMissionData;
    OrderedMap<std::string, MissionInfo> dicMissionInfo;
    bool anyMissionReward = false; // The player has claimed a reward at some time.
    bool needShowInsertAd = false;
};

} // namespace mirvel
