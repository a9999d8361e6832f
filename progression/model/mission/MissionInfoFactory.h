#pragma once

#include <memory>

#include "progression/model/mission/MissionData.h"
#include "progression/model/mission/MissionInfo.h"

namespace mirvel {

// Makes a mission's first record. Each check type has a factory that credits what the player has already done.
class AbstractMissionInfoFactory {
public:
    // Null, after logging an error, for an unknown type.
    static std::unique_ptr<AbstractMissionInfoFactory> For(MissionCheckType checkType);

    virtual ~AbstractMissionInfoFactory() = default;

    MissionInfo CreateMissionInfo(const MissionData& mission) const;

private:
    virtual int StartingCount(const MissionData& /*mission*/) const { return 0; }
};

} // namespace mirvel
