/*
 * Works out the count that a new mission record starts with. For maps a check type to its factory
 * class, and CreateMissionInfo asks that class for StartingCount and stamps the answer with the
 * present time. Classes without an override start at 0, while the others give a fixed number or
 * look at what the lobby and stage models hold at that moment.
 */
#include "progression/model/mission/MissionInfoFactory.h"

#include "engine/core/Log.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"

namespace mirvel {
namespace {

// A filter that lists games names them itself. For the other filters the lobby's games are copied
// and the ones the mission refuses are removed from the copy.
std::vector<GameName> FilteredGames(const MissionData& mission) {
    if (mission.ListsGames())
        return LobbyUtils::FormateRmtGameOrder(mission.lstSpecifiedGame);
    std::vector<GameName> games = LobbyModel::inst().lstGames();
    std::erase_if(games, [&](GameName game) { return !mission.AcceptsGame(game); });
    return games;
}

// Nothing that happened before the record was made counts for these.
class GameMinuteMissionInfoFactory : public AbstractMissionInfoFactory {};
class CompleteLevelUnuseTipMissionInfoFactory : public AbstractMissionInfoFactory {};
class UseTipMissionInfoFactory : public AbstractMissionInfoFactory {};
class CompleteGameAnyLevelMissionInfoFactory : public AbstractMissionInfoFactory {};
class WatchVideoMissionInfoFactory : public AbstractMissionInfoFactory {};

class LoginDayMissionInfoFactory : public AbstractMissionInfoFactory {
    // The day the record is made has to be credited here, because its stamp is already today's and
    // MissionManager's day check passes over such records.
    int StartingCount(const MissionData&) const override { return 1; } // Today.
};

class UnlockModeMissionInfoFactory : public AbstractMissionInfoFactory {
    int StartingCount(const MissionData& mission) const override {
        LobbyModel& lobby = LobbyModel::inst();
        int bought = 0;
        for (GameName game : FilteredGames(mission)) {
            // Each entry adds 1 or 0. With an unlockCoin of 100 and a stageNum of 20, an unlock
            // count of 20 adds one and 19 adds nothing. An entry with an unlockCoin of 0 adds
            // nothing, however far it is unlocked.
            for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos)
                bought += info.unlockCoin >= 1 && lobby.GetUnlockCount(game, info.mode) >= info.stageNum;
        }
        return bought;
    }
};

class CompleteGameAllLevelMissionInfoFactory : public AbstractMissionInfoFactory {
    int StartingCount(const MissionData& mission) const override {
        // The answer becomes a count of 1 or 0, so one unfinished game among those filtered leaves
        // the mission at 0.
        return std::ranges::all_of(FilteredGames(mission), LobbyUtils::IsCompleteAllLevel);
    }
};

class CompleteGameSpecifiedLevelMissionInfoFactory : public AbstractMissionInfoFactory {
    int StartingCount(const MissionData& mission) const override {
        // One game with the level on record is enough. A game may have no records at all, so the
        // pointer is tested before the lookup.
        return std::ranges::any_of(FilteredGames(mission), [&](GameName game) {
            const StageModel::Records* records = StageModel::inst().GetAllRecord(game);
            return records && records->Contains(mission.specifiedLevel);
        });
    }
};

} // namespace

std::unique_ptr<AbstractMissionInfoFactory> AbstractMissionInfoFactory::For(MissionCheckType checkType) {
    // There is no default, so compilers that check switches over enums can point out a new check
    // type without a case. A number that matches no enumerator drops through to the error below.
    switch (checkType) {
        case MissionCheckType::GAME_MINUTE:
            return std::make_unique<GameMinuteMissionInfoFactory>();
        case MissionCheckType::LOGIN_DAY:
            return std::make_unique<LoginDayMissionInfoFactory>();
        case MissionCheckType::COMPLETE_LEVEL_UNUSE_TIP:
            return std::make_unique<CompleteLevelUnuseTipMissionInfoFactory>();
        case MissionCheckType::UNLOCK_MODE:
            return std::make_unique<UnlockModeMissionInfoFactory>();
        case MissionCheckType::USE_TIP:
            return std::make_unique<UseTipMissionInfoFactory>();
        case MissionCheckType::COMPLETE_GAME_ANY_LEVEL:
            return std::make_unique<CompleteGameAnyLevelMissionInfoFactory>();
        case MissionCheckType::COMPLETE_GAME_ALL_LEVEL:
            return std::make_unique<CompleteGameAllLevelMissionInfoFactory>();
        case MissionCheckType::WATCH_VIDEO_AD:
            return std::make_unique<WatchVideoMissionInfoFactory>();
        case MissionCheckType::COMPLETE_GAME_SPECIFIED_LEVEL:
            return std::make_unique<CompleteGameSpecifiedLevelMissionInfoFactory>();
    }
    Log::Error("MissionManager.GetMissionManager : create mission manager fail!missionCheckType={}", checkType);
    return nullptr;
}

MissionInfo AbstractMissionInfoFactory::CreateMissionInfo(const MissionData& mission) const {
    // stageIndex keeps its default of 0, so stages that the starting count already reaches still
    // wait to be claimed.
    return {.checkCount = StartingCount(mission), .checkCountLastUpdateTime = Clock::Now()};
}

} // namespace mirvel
