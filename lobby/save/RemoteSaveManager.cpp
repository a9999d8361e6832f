/*
 * Collects changed values in a keyed batch and empties it on a short timer. The save methods build
 * a path and hand the value to Put, which stores it and arms the timer through SetSaveDicDirty; a
 * deletion takes its entry out and arms the timer too. OnSaveTimer then clears the batch and the
 * timer id together, so that the next change starts a new round.
 */
#include "lobby/save/RemoteSaveManager.h"

#include "framework/time/TimeManager.h"
#include "lobby/model/StageModel.h"
#include "platform/services/ThirdSDK.h"

namespace mirvel {

namespace {

constexpr float FLUSH_DELAY_SECONDS = 0.1f;

// Level 2 and stage 15 give "2_15" below the game's own record key.
std::string RecordPath(GameName gameName, int level, int stage) {
    return fmt::format("/{}/{}", StageModel::GetGameRecordKey(gameName), RemoteSaveManager::GetRecordKey(level, stage));
}

} // namespace

// The three names must stay the same as in ToJson, which writes what this reads.
RemoteSaveManager::LockInfoStruct RemoteSaveManager::LockInfoStruct::FromJson(const Json& json) {
    return {json["gameName"].Enum<GameName>(), json["gameMode"].Enum<GameMode>(), json["unlockCount"].Int()};
}

Json RemoteSaveManager::LockInfoStruct::ToJson() const {
    return Json::Object{{"gameName", gameName}, {"gameMode", gameMode}, {"unlockCount", unlockCount}};
}

RemoteSaveManager& RemoteSaveManager::inst() {
    // Built on first use, and the constructor subscribes to login updates, so none is heard before
    // something calls inst().
    static RemoteSaveManager manager;
    return manager;
}

RemoteSaveManager::RemoteSaveManager() {
    ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE,
                                 {this, &RemoteSaveManager::OnLoginUpdate});
}

void RemoteSaveManager::SaveOneStageRecord(GameName gameName, const StageRecord& stageRecord) {
    Put(RecordPath(gameName, stageRecord.lv, stageRecord.stg), stageRecord.ToJson().Dump());
}

void RemoteSaveManager::DeleteOneStageRecord(GameName gameName, int level, int stage) {
    // Drops a record still waiting in the batch. The timer is armed even if nothing was there to
    // erase.
    _dicForSave.Erase(RecordPath(gameName, level, stage));
    SetSaveDicDirty();
}

void RemoteSaveManager::SaveGameModeUnlockCount(GameName gameName, GameMode gameMode, int unlockCount) {
    Put(fmt::format("/{}/{}_{}", UNLOCK_INFO, gameName, gameMode),
        LockInfoStruct{gameName, gameMode, unlockCount}.ToJson().Dump());
}

std::string RemoteSaveManager::GetRecordKey(int level, int stage) {
    return fmt::format("{}_{}", level, stage);
}

void RemoteSaveManager::Put(const std::string& key, Json value) {
    // A second change to the same key before the flush replaces the first.
    _dicForSave[key] = std::move(value);
    SetSaveDicDirty();
}

void RemoteSaveManager::SetSaveDicDirty() {
    // An id of 0 means that no timer is pending. Later changes join the running one and do not
    // postpone it.
    if (_timeIdSave == 0)
        _timeIdSave = TimeManager::Add(FLUSH_DELAY_SECONDS, {this, &RemoteSaveManager::OnSaveTimer});
}

void RemoteSaveManager::OnSaveTimer() {
    _dicForSave.clear();
    _timeIdSave = 0;
}

// Where a cloud back end would begin to fetch the signed-in player's save.
void RemoteSaveManager::OnLoginUpdate() {
    ThirdSDK::inst().HasLoggedin();
}

} // namespace mirvel
