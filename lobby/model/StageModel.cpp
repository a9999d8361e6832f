/*
 * Keeps a table of passed stages for each listed game and mirrors each recorded or deleted stage
 * into that game's preference and, if asked, into the remote save. A change is made in memory
 * first, then the whole table is written out as JSON. Having a table is what marks a game as
 * known: updates and deletions for a game without one are ignored, so LoadListedGames must have
 * seen it.
 */
#include "lobby/model/StageModel.h"

#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/types/Serialization.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/save/RemoteSaveManager.h"

namespace mirvel {
namespace {

constexpr std::string_view DAMAGED_SUFFIX = ".damaged";

// An unreadable table is copied aside, because the next win will overwrite it.
StageModel::Records ReadTable(const std::string& key) {
    // A game never won has no key; that is an empty table, not a damaged one.
    if (!Prefs::HasKey(key))
        return {};
    const std::string text = Prefs::GetString(key);
    auto records = ReadJson(text, [](const Json& json) {
        return Serialization::ToDictionary<StageModel::Records>(json, &Json::String, StageRecord::FromJson);
    });
    if (records)
        return std::move(*records);
    const std::string aside = key + std::string(DAMAGED_SUFFIX);
    Log::Error("@StageModel bad record table {}, kept as {}: {}", key, aside, records.error());
    Prefs::SetString(aside, text);
    return {};
}

} // namespace

StageModel& StageModel::inst() {
    // Constructed on first use, and the constructor reads LobbyModel's list of games. If the
    // catalogue is loaded or its order changes after that, LoadListedGames must be called again to
    // pick up new games.
    static StageModel model;
    return model;
}

void StageModel::LoadListedGames() {
    for (const GameName game : LobbyModel::inst().lstGames()) {
        // A table already in memory is not read again, even an empty one. After ClearAllData this
        // therefore does not bring the stored records back.
        if (!_dicGameStageRecord.contains(game))
            _dicGameStageRecord[game] = ReadTable(GetGameRecordKey(game));
    }
}

// The games in the map have fixed keys, and the others use the name of their enum member. Renaming
// such a member changes its key, and the records saved under the old one are no longer found.
std::string StageModel::GetGameRecordKey(GameName gameName) {
    static const std::map<GameName, std::string_view> ownKeys{
        {GameName::ONE_LINE, PrefsDef::ONE_LINE}, {GameName::COLOR_FILL, PrefsDef::COLOR_FILL},
        {GameName::PLUMBER, PrefsDef::PLUMBER},   {GameName::MAZE_DASH, PrefsDef::MAZE_DASH},
        {GameName::TANGRAM, PrefsDef::TANGRAM},   {GameName::SUDOKU, PrefsDef::SUDOKU},
        {GameName::ESCAPE, PrefsDef::ESCAPE}};
    const auto own = ownKeys.find(gameName);
    return std::string(own == ownKeys.end() ? EnumName(gameName) : own->second);
}

bool StageModel::IsBetterRecord(const StageRecord& newRecord, const StageRecord& oldRecord) {
    // Strictly quicker: 40 seconds beats 55, but 40 against 40 leaves the old record and saves the
    // write.
    return newRecord.t < oldRecord.t;
}

const StageRecord* StageModel::GetRecord(GameName gameName, int level, int stage) const {
    const Records* records = GetAllRecord(gameName);
    return records ? records->Find(StageKey(level, stage)) : nullptr;
}

const StageModel::Records* StageModel::GetAllRecord(GameName gameName) const {
    const auto table = _dicGameStageRecord.find(gameName);
    return table == _dicGameStageRecord.end() ? nullptr : &table->second;
}

bool StageModel::HasPassed(GameName name, GameMode mode, int stage) const {
    // The record's existence is the pass; its time plays no part.
    return GetRecord(name, LevelOf(mode), stage) != nullptr;
}

int StageModel::CountRecords(GameName gameName) const {
    const Records* records = GetAllRecord(gameName);
    return records ? static_cast<int>(records->size()) : 0;
}

void StageModel::UpdateRecord(GameName gameName, int level, int stage, int passSecond) {
    const StageRecord record{level, stage, passSecond};
    const StageRecord* old = GetRecord(gameName, level, stage);
    if (!old || IsBetterRecord(record, *old))
        ForceUpdateRecord(gameName, record, true);
}

void StageModel::ForceUpdateRecord(GameName gameName, const StageRecord& newRecord, bool saveToRemote) {
    // Without this check the [] below would create a table for an unlisted game, and writing it
    // would replace the game's stored records with this single one.
    if (!GetAllRecord(gameName))
        return;
    _dicGameStageRecord[gameName][StageKey(newRecord.lv, newRecord.stg)] = newRecord;
    SaveRecord(gameName, newRecord, saveToRemote);
}

void StageModel::DeleteRecord(GameName gameName, int level, int stage, bool saveToRemote) {
    if (!GetAllRecord(gameName))
        return;
    _dicGameStageRecord[gameName].Erase(StageKey(level, stage));
    WriteTable(gameName);
    if (saveToRemote)
        RemoteSaveManager::inst().DeleteOneStageRecord(gameName, level, stage);
}

void StageModel::ClearAllData() {
    // The games stay in the map with empty tables, so GetAllRecord does not turn null and later
    // passes are still accepted.
    for (auto& [game, records] : _dicGameStageRecord)
        records.clear();
}

void StageModel::SaveRecord(GameName gameName, const StageRecord& stageRecord, bool saveToRemote) {
    WriteTable(gameName);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveOneStageRecord(gameName, stageRecord);
}

void StageModel::WriteTable(GameName gameName) {
    // at() throws for a game without a table, so callers check with GetAllRecord first.
    const Json table = Serialization::FromDictionary(_dicGameStageRecord.at(gameName), &StageRecord::ToJson);
    Prefs::SetString(GetGameRecordKey(gameName), table.Dump());
}

} // namespace mirvel
