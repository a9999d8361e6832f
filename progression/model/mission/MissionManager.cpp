/*
 * Keeps the missions' progress in MissionModel and in Prefs. Init loads the table, gives each
 * mission a saved or fresh record, and then starts two routines that count days and minutes. Those
 * routines and outside callers all go through AddCheckCount, which changes, stamps and saves each
 * matching record before it sends a message. Claims go through TryGetMissionReward, which moves a
 * record on by one stage and returns the coins for the caller to pay.
 */
#include "progression/model/mission/MissionManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/loading/AssetManager.h"
#include "framework/messaging/Message.h"
#include "platform/ads/ADManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/OfferReward.h"

namespace mirvel {
namespace {

constexpr float DAY_CHECK_SECONDS = 1;
constexpr float MINUTE_SECONDS = 60;
constexpr int MAX_DAILY_VIDEOS = 5;

using MissionTable = OrderedMap<std::string, MissionData>;

// A bad row costs only its own mission.
MissionTable ReadMissionTable(const Json& json) {
    MissionTable table;
    for (const auto& [id, row] : json.Members()) {
        Result<MissionData> mission = MissionData::Read(row);
        // The key and the row's own id must agree, because InitMissionInfo loads and saves a
        // record by the row's id while AddCheckCount saves it by the key.
        if (mission && mission->id == id)
            table.Add(id, std::move(*mission));
        else
            Log::Error("@MissionManager skipping mission {}: {}", id, mission ? "its id differs" : mission.error());
    }
    return table;
}

void SaveMissionInfo(const std::string& id, const MissionInfo& info) {
    Prefs::SetString(Format(PrefsDef::MISSION_INFO, id), info.ToText());
}

// A missing record and an unreadable one both come back empty, and InitMissionInfo then writes a
// fresh one under the same key.
std::optional<MissionInfo> LoadMissionInfo(const std::string& id) {
    const std::string key = Format(PrefsDef::MISSION_INFO, id);
    if (!Prefs::HasKey(key))
        return std::nullopt;
    const Result<MissionInfo> info = MissionInfo::Parse(Prefs::GetString(key));
    if (info)
        return *info;
    Log::Error("@MissionManager starting the unreadable record of {} afresh: {}", id, info.error());
    return std::nullopt;
}

bool Counts(const MissionData& mission, MissionCheckType checkType, GameName game, std::string_view level) {
    // A report without a level fails any mission that names one: for "2_15" the text must match
    // exactly. A report without a game is not held back by the game filter.
    return mission.checkType == checkType && (game == GameName{} || mission.AcceptsGame(game)) &&
           (mission.specifiedLevel.empty() || mission.specifiedLevel == level);
}

// Only the first stage is reported when one count crosses several.
void ReportReachedStage(const MissionData& mission, int oldCount, int newCount) {
    for (int stage = 0; stage < mission.StageCount(); ++stage) {
        const int target = mission.lstStage[stage].checkCount;
        // A stage is reached when the count passes from below its target to the target or beyond.
        // With targets 5, 10 and 20, going from 4 to 12 reports stage 1, and going on from 12 to
        // 13 reports nothing.
        if (oldCount < target && target <= newCount)
            return GameAnalytics::inst().SendMissionEvent("quest_completed", mission.id, stage + 1);
    }
}

} // namespace

MissionManager& MissionManager::inst() {
    static MissionManager manager;
    return manager;
}

void MissionManager::Init() {
    // The flag is set before the load, so a failed load is not tried again by a later call.
    if (!std::exchange(_isInit, true))
        OnMissionDataLoadComplete(AssetManager::Load<TextAsset>(MissionDefine::DATA_PATH));
}

void MissionManager::OnMissionDataLoadComplete(const Asset<TextAsset>& textAsset) {
    if (!textAsset)
        return Log::Error("load mission data error!!!");
    Result<MissionTable> table = ReadJson(textAsset->text, ReadMissionTable);
    if (!table)
        return Log::Error("@MissionManager bad {}: {}", MissionDefine::DATA_PATH, table.error());
    _modelMission.dicMissionData = std::move(*table);
    // The order matters: records are made by walking the table, and the routines need both in
    // place. A failed load returns above, so no routine starts.
    InitAllMissionInfo();
    _modelMission.anyMissionReward = Prefs::GetInt(PrefsDef::ANY_MISSION_REWARD) != 0;
    StartRoutine(this, CheckDays());
    StartRoutine(this, CountMinutes());
}

void MissionManager::InitAllMissionInfo() {
    _modelMission.dicMissionInfo.clear();
    // The loop walks a copy because a mission without a factory is erased from the real table on
    // the way. Afterwards both maps hold the same ids, which the lookups by id in CheckDays and
    // AddCheckCount rely on.
    for (const auto& [id, mission] : MissionTable(_modelMission.dicMissionData)) {
        if (const auto info = InitMissionInfo(mission))
            _modelMission.dicMissionInfo.Add(id, *info);
        else
            _modelMission.dicMissionData.Erase(id);
    }
}

std::optional<MissionInfo> MissionManager::InitMissionInfo(const MissionData& mission) {
    // This comes before the saved record is read, so a mission with an unknown check type is
    // dropped even if it has progress.
    const AbstractMissionInfoFactory* factory = GetFactory(mission.checkType);
    if (!factory)
        return std::nullopt;
    const auto saved = LoadMissionInfo(mission.id);
    // A one-time mission keeps its record whatever its age. A daily one keeps it only if it was
    // made or last counted today; claiming does not move that stamp.
    if (saved && (mission.missionType == MissionType::ONCE || saved->IsFromToday()))
        return saved;
    const MissionInfo fresh = factory->CreateMissionInfo(mission);
    SaveMissionInfo(mission.id, fresh);
    return fresh;
}

const AbstractMissionInfoFactory* MissionManager::GetFactory(MissionCheckType checkType) {
    // The map owns the factory and missions of the same type share it. A failed creation leaves
    // the slot null, so the next request tries, and logs, again.
    auto& factory = _dicMissionInfoFactory[checkType];
    if (!factory)
        factory = AbstractMissionInfoFactory::For(checkType);
    return factory.get();
}

// Counting stamps the record with today, so each day counts once.
Routine MissionManager::CheckDays() {
    while (true) {
        for (const auto& [id, info] : _modelMission.dicMissionInfo) {
            const MissionCheckType checkType = _modelMission.dicMissionData[id].checkType;
            // One call credits and stamps all login missions that name no level. With three such
            // missions left from yesterday, the first triggers the call and the other two then
            // read as today's, so the day is not added three times.
            if (std::ranges::count(MissionDefine::LST_DAY_ADD_MISSION, checkType) > 0 && !info.IsFromToday())
                AddCheckCount(checkType, 1);
        }
        co_await RealSeconds(DAY_CHECK_SECONDS);
    }
}

Routine MissionManager::CountMinutes() {
    while (true) {
        // The wait comes first, so a minute is credited only once it has passed, and a part of a
        // minute is lost when the game closes.
        co_await RealSeconds(MINUTE_SECONDS);
        AddCheckCount(MissionCheckType::GAME_MINUTE, 1);
    }
}

void MissionManager::AddCheckCount(MissionCheckType checkType, int checkCount, GameName specifiedGame,
                                   std::string_view specifiedLevel) {
    for (auto& [id, info] : _modelMission.dicMissionInfo) {
        const MissionData& mission = _modelMission.dicMissionData[id];
        if (!Counts(mission, checkType, specifiedGame, specifiedLevel))
            continue;
        // The old count is kept so that ReportReachedStage can tell which target this step
        // crossed.
        const int oldCount = std::exchange(info.checkCount, info.checkCount + checkCount);
        info.checkCountLastUpdateTime = Clock::Now();
        SaveMissionInfo(id, info);
        ReportReachedStage(mission, oldCount, info.checkCount);
        Message::Send(MsgType::MISSION_CHECK_COUNT_UPDATE);
    }
}

bool MissionManager::HasMissionReward(const std::string& missionId) const {
    const MissionData* mission = _modelMission.dicMissionData.Find(missionId);
    const MissionInfo* info = _modelMission.dicMissionInfo.Find(missionId);
    // The range test must come before the lookup: when all stages are claimed, or the table now
    // has fewer stages than the record, stageIndex is no valid position in lstStage.
    return mission && info && info->stageIndex < mission->StageCount() &&
           info->checkCount >= mission->lstStage[info->stageIndex].checkCount;
}

bool MissionManager::HasRewardMission() const {
    return std::ranges::any_of(_modelMission.dicMissionData,
                               [this](const auto& entry) { return HasMissionReward(entry.first); });
}

std::optional<int> MissionManager::TryGetMissionReward(const std::string& missionId) {
    if (!HasMissionReward(missionId))
        return std::nullopt;
    MissionInfo& info = _modelMission.dicMissionInfo[missionId];
    // The coins are read before stageIndex moves on, since it still points at the stage being
    // claimed.
    const int rewardCoin = _modelMission.dicMissionData[missionId].lstStage[info.stageIndex].rewardCoin;
    if (!std::exchange(_modelMission.anyMissionReward, true))
        Prefs::SetInt(PrefsDef::ANY_MISSION_REWARD, 1);
    // The step is saved before the coins are returned, so the same stage is not given twice and
    // the caller must pay what it gets. Claiming the first stage takes the index from 0 to 1,
    // which is also the stage number sent to analytics.
    ++info.stageIndex;
    SaveMissionInfo(missionId, info);
    Message::Send(MsgType::MISSION_STAGE_UPDATE);
    GameAnalytics::inst().SendMissionEvent("quest_award", missionId, info.stageIndex);
    return rewardCoin;
}

std::optional<int> MissionManager::TryGetAllMissionReward() {
    std::optional<int> allRewardCoin;
    for (const auto& [id, mission] : _modelMission.dicMissionData) {
        // Each claim moves the stage on, so the loop ends. With targets 5, 10 and 20 and a count
        // of 12 it claims two stages. A stage worth 0 coins still counts as a claim, because the
        // test is for a value being present.
        while (const auto rewardCoin = TryGetMissionReward(id))
            allRewardCoin = allRewardCoin.value_or(0) + *rewardCoin;
    }
    return allRewardCoin;
}

std::vector<const MissionData*> MissionManager::GetAllValidMissionData() const {
    std::vector<const MissionData*> missions;
    for (const auto& [id, mission] : _modelMission.dicMissionData) {
        const MissionInfo* info = _modelMission.dicMissionInfo.Find(id);
        // Missions still short of their target are included. The pointers lead into dicMissionData
        // and must not outlive its entries.
        if (info && info->stageIndex < mission.StageCount())
            missions.push_back(&mission);
    }
    return missions;
}

void MissionManager::GoToCompleteMission(const std::string& missionId) {
    const MissionData* mission = _modelMission.dicMissionData.Find(missionId);
    // A watch count of 4 still allows a video, and 5 does not.
    if (!mission || mission->checkType != MissionCheckType::WATCH_VIDEO_AD ||
        DailyDataModel::inst().WatchVideoCntInGame() >= MAX_DAILY_VIDEOS)
        return;
    // The amount is copied into the callback, which then needs nothing from the mission when the
    // video ends.
    const int coins = mission->CurrentStage().rewardCoin;
    ADManager::ShowVideo({this, [coins] { OfferReward(coins, ObtainType::OT_GAME_VIDEO); }}, ADTag::ExtraCoin_Fenu);
}

} // namespace mirvel
