#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "framework/game/GameName.h"

namespace mirvel {

enum class MissionType { ONCE, DAILY };

enum class MissionCheckType {
    GAME_MINUTE = 1,
    LOGIN_DAY,
    COMPLETE_LEVEL_UNUSE_TIP,
    UNLOCK_MODE,
    USE_TIP,
    COMPLETE_GAME_ANY_LEVEL,
    COMPLETE_GAME_ALL_LEVEL,
    WATCH_VIDEO_AD,
    COMPLETE_GAME_SPECIFIED_LEVEL,
};

// A game filter that starts with one of these names a kind of game; otherwise it lists GameName numbers.
enum class SpecifiedGameType { ANY_GAME = 0, ANY_BASE_GAME = -1, ANY_EXTEND_GAME = -2 };

struct MissionDefine {
    static constexpr const char* DATA_PATH = "bundle/missionData";
    static constexpr std::array LST_DAY_ADD_MISSION{MissionCheckType::LOGIN_DAY};
    static constexpr int SHOW_ENTRANCE_IN_GAME_NEED_PASS = 10;
};

struct MissionStageData {
    int checkCount = 0; // The target, counted from the mission's start.
    int rewardCoin = 0;
    bool completed = false;
};

// One row of the mission table. A row that has been read has at least one stage and one filter entry.
struct MissionData {
    static Result<MissionData> Read(const Json& row);

    std::string name() const;
    // A pattern: {0} the target, {1} the game's name, {2} the level.
    std::string desc() const;

    int StageCount() const { return static_cast<int>(lstStage.size()); }
    int CurrentStageIndex() const;
    const MissionStageData& CurrentStage() const { return lstStage[CurrentStageIndex()]; }
    void CompleteStage() { lstStage[CurrentStageIndex()].completed = true; }

    bool ListsGames() const { return lstSpecifiedGame.front() >= 1; }
    bool AcceptsGame(GameName game) const;

    std::string id;
    std::string name_t;
    std::string desc_t;
    MissionType missionType = MissionType::ONCE;
    MissionCheckType checkType = MissionCheckType::GAME_MINUTE;
    std::string stageList;      // "target-coins|target-coins"
    std::string specifiedGame;  // "3|7", or a SpecifiedGameType
    std::string specifiedLevel; // "2_15" is stage 15 of the second mode; empty for any
    int sort = 0;
    std::vector<MissionStageData> lstStage;
    std::vector<int> lstSpecifiedGame;

private:
    Result<> ParseData();
};

} // namespace mirvel
