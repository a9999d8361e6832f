#pragma once

#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/game/GameName.h"
#include "framework/messaging/ModelBase.h"
#include "lobby/model/StageRecord.h"

namespace mirvel {

// The passed stages of every game that the lobby lists. A game's table is read once; from then on
// memory is the truth, and every change rewrites the game's preference.
class StageModel : public ModelBase {
public:
    using Records = OrderedMap<std::string, StageRecord>; // By StageKey.

    static StageModel& inst();
    StageModel() { LoadListedGames(); }

    // Reads the table of each listed game that has none yet.
    void LoadListedGames();

    static std::string GetGameRecordKey(GameName gameName);
    static bool IsBetterRecord(const StageRecord& newRecord, const StageRecord& oldRecord);

    // Both are null when there is none, and good until the next change.
    const StageRecord* GetRecord(GameName gameName, int level, int stage) const;
    const Records* GetAllRecord(GameName gameName) const;
    bool HasPassed(GameName name, GameMode mode, int stage) const;
    int CountRecords(GameName gameName) const;

    // Keeps the quicker of the old and the new pass.
    void UpdateRecord(GameName gameName, int level, int stage, int passSecond);
    void ForceUpdateRecord(GameName gameName, const StageRecord& newRecord, bool saveToRemote);
    void DeleteRecord(GameName gameName, int level, int stage, bool saveToRemote);
    // Empties the tables in memory only.
    void ClearAllData();

private:
    void SaveRecord(GameName gameName, const StageRecord& stageRecord, bool saveToRemote);
    void WriteTable(GameName gameName);

    std::map<GameName, Records> _dicGameStageRecord;
};

} // namespace mirvel
