#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "framework/loading/AssetManager.h"
#include "progression/model/mission/MissionInfoFactory.h"
#include "progression/model/mission/MissionModel.h"

namespace mirvel {

// Loads the missions, counts what games and windows report, and books claims. It pays nothing itself:
// whoever claims opens the reward dialog. Daily records are replaced when loading, never while running.
class MissionManager : public Owner {
public:
    static MissionManager& inst();

    // Only the first call does anything. The catalogue must be loaded.
    void Init();

    // Without a game the report passes every game filter. The level reads "2_15": mode + 1, then the stage.
    void AddCheckCount(MissionCheckType checkType, int checkCount, GameName specifiedGame = {},
                       std::string_view specifiedLevel = "");

    bool HasMissionReward(const std::string& missionId) const;
    bool HasRewardMission() const;
    // Claims one stage, or every stage that is due, and gives the coins. Empty when nothing was due.
    std::optional<int> TryGetMissionReward(const std::string& missionId);
    std::optional<int> TryGetAllMissionReward();

    // The missions that still have an unclaimed stage.
    std::vector<const MissionData*> GetAllValidMissionData() const;
    // For a video mission, offers a video that pays the first stage's coins, as often as the player likes.
    void GoToCompleteMission(const std::string& missionId);

private:
    void OnMissionDataLoadComplete(const Asset<TextAsset>& textAsset);
    void InitAllMissionInfo();
    std::optional<MissionInfo> InitMissionInfo(const MissionData& mission);
    const AbstractMissionInfoFactory* GetFactory(MissionCheckType checkType);
    Routine CheckDays();
    Routine CountMinutes();

    bool _isInit = false;
    MissionModel& _modelMission = MissionModel::inst();
    std::map<MissionCheckType, std::unique_ptr<AbstractMissionInfoFactory>> _dicMissionInfoFactory;
};

} // namespace mirvel
