// The part of RemoteSaveManager that handles whole saves: comparing, uploading and restoring.

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "lobby/save/RemoteSaveManager.h"
#include "progression/model/CharModel.h"

namespace mirvel {

namespace {

using Keys = RemoteSaveManager;
using Steps = std::vector<Action>;

// The only games whose stages a cloud save carries. The others keep their local progress.
constexpr std::array CLOUD_GAMES = {GameName::COLOR_FILL, GameName::ONE_LINE, GameName::SUDOKU, GameName::PLUMBER,
                                    GameName::MAZE_DASH};

int ReadCount(const Json& json) {
    return json.Int(0, std::numeric_limits<int>::max());
}

// Reads 64 bits first, because a plain cast would wrap silently: 4294967296 would become 0. As it
// is, -1 and 4294967296 throw, and 4294967295 is the largest value that passes.
uint32_t ReadTime(const Json& json) {
    if (!std::in_range<uint32_t>(json.Int64()))
        throw JsonError("bad time " + json.Dump());
    return static_cast<uint32_t>(json.Int64());
}

// A game without a table in the save gives an empty list, not an error. The first record out of
// range throws, so the caller gets either all records of the game or none.
std::vector<StageRecord> ReadRecords(const Json& jsonRoot, GameName game) {
    std::vector<StageRecord> records;
    const Json table = jsonRoot.Or(StageModel::GetGameRecordKey(game), Json::Object{});
    for (const auto& [key, entry] : table.Members()) {
        const StageRecord& record = records.emplace_back(StageRecord::FromJson(entry.Nested()));
        // Levels in records count from 1 and game modes from 0, so `lv` may run from 1 up to the
        // number of DEF. ReplaceRecords counts by mode + 1 and would miss a record outside that
        // range.
        if (record.lv < 1 || record.lv > ToInt(GameMode::DEF) || record.stg < 1)
            throw JsonError("bad stage record " + key);
    }
    return records;
}

// Makes the local records of one game match the list. The old ones go first, so that stages absent
// from the list do not survive; an empty list thus clears the game and brings its pass counts to
// 0.
void ReplaceRecords(GameName game, const std::vector<StageRecord>& records) {
    StageModel& stages = StageModel::inst();
    if (const StageModel::Records* local = stages.GetAllRecord(game)) {
        // The loop runs over a copy, since deleting records may change the table that `local`
        // points to.
        for (const auto& [key, record] : StageModel::Records(*local))
            stages.DeleteRecord(game, record.lv, record.stg, false);
    }
    for (const StageRecord& record : records)
        stages.ForceUpdateRecord(game, record, false);
    for (int mode = 0; mode < ToInt(GameMode::DEF); ++mode) {
        // Pass counts are derived from the records, not read from the save: records of levels 1, 1
        // and 2 give mode 0 a count of 2, mode 1 a count of 1 and later modes 0.
        const auto passed = static_cast<int>(std::ranges::count(records, mode + 1, &StageRecord::lv));
        if (passed != LobbyModel::inst().GetPassStageNum(game, GameMode{mode}))
            LobbyModel::inst().SavePassStageNum(game, GameMode{mode}, passed, true);
    }
}

// Setter and values are captured by copy. The arguments are evaluated when the step is built, so
// an unreadable value throws at that point; the player model is touched only when the step runs.
template <class Setter, class... Values>
Action PlayerStep(Setter setter, Values... values) {
    return Detached{[=] { (CharModel::inst().*setter)(values...); }};
}

// Empty for a key that is not one of the player's values.
Action ReadPlayerValue(const std::string& key, const Json& value) {
    if (key == Keys::DIC_GOLD)
        return PlayerStep(&CharModel::InitGoldFromRemote, ReadCount(value));
    if (key == Keys::LAST_REWARD_DAY)
        return PlayerStep(&CharModel::InitLastRewardTimeFromRemote, value.Int());
    if (key == Keys::REWARD_DAY_COUNT)
        return PlayerStep(&CharModel::InitRewardDayCountFromRemote, ReadCount(value));
    if (key == Keys::ONLINE_REWARD_TIME)
        return PlayerStep(&CharModel::InitOnlineRewardTimeFromRemote, ReadTime(value));
    // Mirrors SaveLoginRwd, which writes 1 or 0. Other numbers read as not rewarded.
    if (key == Keys::LOGIN_RWD)
        return PlayerStep(&CharModel::SaveLoginRwded, value.Int() == 1, false);
    if (key == Keys::LAST_SPEC_GOODS_BUY_TIME)
        return PlayerStep(&CharModel::UpdateLastSpecGoodsBuyTime, ReadTime(value), false);
    if (key == Keys::LAST_SPEC_GOODS_TRIGGER_TIME)
        return PlayerStep(&CharModel::UpdateLastSpecGoodsTriggerTime, ReadTime(value), false);
    if (key == Keys::LAST_SPEC_GOODS_TRIGGER_ID)
        return PlayerStep(&CharModel::UpdateLastSpecGoodsTriggerId, value.String(), false);
    if (key == Keys::DIC_TIPS_CNT)
        return PlayerStep(&CharModel::UpdateTipsCnt, value.Int(), false);
    // An empty action converts to false, which sends ReadSave on to the keys that are handled
    // elsewhere.
    return nullptr;
}

void ReadUnlocks(const Json& table, Steps& steps) {
    for (const auto& [key, entry] : table.Members()) {
        // The capture is initialised while the step is being built, so a malformed entry throws
        // here and not halfway through the changes. SaveGameModeUnlockCount stores each entry as
        // dumped text, hence Nested().
        steps.push_back(Detached{[info = RemoteSaveManager::LockInfoStruct::FromJson(entry.Nested())] {
            LobbyModel::inst().SaveUnlockCount(info.gameName, info.gameMode, info.unlockCount, false);
        }});
    }
}

// Checks the whole save and returns the changes it calls for, so that a bad one is refused before any is made.
Steps ReadSave(const Json& jsonRoot) {
    Steps steps;
    // These keys get no step in the loop over the members, and are listed only so that it does not
    // report them as unknown.
    std::vector<std::string> knownKeys = {Keys::FREE_UNLOCK_FOR_OLD_PLAYER};
    for (const GameName game : CLOUD_GAMES) {
        knownKeys.push_back(StageModel::GetGameRecordKey(game));
        // The records are read now, inside the capture. A game that the save lacks still gets a
        // step, which empties its local records.
        steps.push_back(Detached{[game, records = ReadRecords(jsonRoot, game)] { ReplaceRecords(game, records); }});
    }
    for (const auto& [key, value] : jsonRoot.Members()) {
        // An unknown key is logged and skipped, whereas a known key with an unreadable value
        // throws and discards all the steps gathered so far.
        if (const Action step = ReadPlayerValue(key, value))
            steps.push_back(step);
        else if (key == Keys::UNLOCK_INFO)
            ReadUnlocks(value, steps);
        else if (std::ranges::find(knownKeys, key) == knownKeys.end())
            Log::Error("unhandle save key:{}", key);
    }
    return steps;
}

} // namespace

void RemoteSaveManager::UseLocalCoverRemote() {
    const CharModel& player = CharModel::inst();
    SaveGold(player.gold());
    SaveLastRewardDay(player.lastRewardDay());
    SaveRewardDayCount(player.rewardDayCount);
    for (const GameName game : EnumValues<GameName>()) {
        // DEF is the limit of the enum and not a game, so StageModel is not asked about it. A null
        // table is replaced by an empty one, which leaves the inner loop nothing to do.
        const StageModel::Records* records = game == GameName::DEF ? nullptr : StageModel::inst().GetAllRecord(game);
        for (const auto& [key, record] : records ? *records : StageModel::Records())
            SaveOneStageRecord(game, record);
    }
    SaveLoginRwd(player.isLoginRwded());
    SaveLastSpecGoodsBuyTime(player.lastSpecGoodsBuyTime());
    SaveLastSpecGoodsTriggerTime(player.lastSpecGoodsTriggerTime());
    SaveLastSpecGoodsTriggerId(player.lastSpecGoodsTriggerType());
    for (const GameBrief& game : LobbyModel::inst().cfgGame().arrGameBrief) {
        for (const LevelInfo& level : game.arrInfos)
            SaveGameModeUnlockCount(game.name, level.mode, LobbyModel::inst().GetUnlockCount(game.name, level.mode));
    }
    SaveFreeUnlockForOldPlayer();
}

bool RemoteSaveManager::HandleRemoteJsonData(std::string_view jsonResult) const {
    const Result<bool> differs = ReadJson(jsonResult, [](const Json& save) {
        // Coins are compared first and the check stops at the first difference, so later stage
        // tables may go unread. Only the number of records counts: three remote and three local
        // passes are equal even when the stages differ.
        return save[DIC_GOLD].Int() != CharModel::inst().gold() || std::ranges::any_of(CLOUD_GAMES, [&](GameName game) {
                   return std::ssize(ReadRecords(save, game)) != LobbyModel::inst().FetchPassCount(game);
               });
    });
    if (!differs)
        Log::Error("@RemoteSaveManager bad save: {}", differs.error());
    else if (*differs)
        Log::Info("has different save");
    // An unreadable save answers false, just like an equal one; only the log tells them apart.
    return differs && *differs;
}

void RemoteSaveManager::UseRemoteCoverLocal(const Json& jsonRoot) {
    // ReadJson works on text, hence the dump. It also turns a JsonError thrown by ReadSave into a
    // failed result.
    const Result<Steps> steps = ReadJson(jsonRoot.Dump(), ReadSave);
    if (!steps)
        return Log::Error("@RemoteSaveManager bad save: {}", steps.error());
    // Local state changes only from here on, in the order of building: the stage records of the
    // cloud games, then the other values as the save lists them.
    for (const Action& step : *steps)
        step();
}

} // namespace mirvel
