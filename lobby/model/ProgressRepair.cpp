/*
 * Makes the pass counts, stage records, level and unlock states of a save agree with one another
 * and with the catalogue. Counts are reached through LobbyModel and records through StageModel, so
 * the catalogue and the record tables must be loaded first. RecomputeLevel adds up the pass counts
 * and therefore belongs after the steps that change them. The one-off steps set their mark after
 * the work, so an interrupted run is repeated at the next call.
 */
#include "lobby/model/ProgressRepair.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"

namespace mirvel {
namespace {

// Drops the records whose mode or stage is not in the catalogue and lowers the pass count to
// match. If a mode shrinks from 60 stages to 50, the record of stage 55 goes and a count of 58
// becomes 50. BoundPassCounts visits only modes that the catalogue still has, so the count of a
// vanished mode is corrected here alone.
void TrimGame(const GameBrief& brief, const StageModel::Records& records) {
    LobbyModel& lobby = LobbyModel::inst();
    std::vector<StageRecord> dropped;
    for (const auto& [key, record] : records) {
        // A negative level is raised to 0 only to look up the mode. The deletion below uses the
        // record's own level, since that is what its key was built from.
        const GameMode mode = ModeOf(std::max(record.lv, 0));
        const LevelInfo* info = LobbyUtils::FetchLevelBrief(brief.name, mode);
        // A vanished mode has 0 stages, so all its records are dropped and its count falls to 0.
        const int stageNum = info ? info->stageNum : 0;
        if (info && record.stg <= stageNum)
            continue;
        dropped.push_back(record);
        if (lobby.GetPassStageNum(brief.name, mode) > stageNum)
            lobby.SavePassStageNum(brief.name, mode, stageNum, true);
    }
    // Deleted after the loop and from copies, because DeleteRecord erases from the very table that
    // `records` refers to.
    for (const StageRecord& record : dropped)
        StageModel::inst().DeleteRecord(brief.name, record.lv, record.stg, true);
}

int CountRecorded(GameName game, const LevelInfo& info) {
    int recorded = 0;
    for (int stage = 1; stage <= info.stageNum; ++stage)
        recorded += StageModel::inst().HasPassed(game, info.mode, stage);
    return recorded;
}

// With 0 seconds, as an old version's passes are recorded.
void RecordFirstUnrecorded(GameName game, const LevelInfo& info, int count) {
    // Fills the gaps from stage 1 upwards. With stages 1 and 3 recorded and a count of 2, it
    // records 2 and 4. A count of 0 does nothing.
    for (int stage = 1; count > 0 && stage <= info.stageNum; ++stage) {
        if (StageModel::inst().HasPassed(game, info.mode, stage))
            continue;
        StageModel::inst().UpdateRecord(game, LevelOf(info.mode), stage, 0);
        --count;
    }
}

// A pass count is only ever raised one stage at a time, and together with a record of that stage. So one outside 0
// to the mode's stages, or one that its records do not bear out, is a damaged save. A record proves its pass; a pass
// that has lost its record gets one.
void BoundPassCounts(const GameBrief& brief) {
    LobbyModel& lobby = LobbyModel::inst();
    // A game without a table can neither prove nor receive records. Its recorded number is then
    // taken to equal the bounded count, so only the range is corrected.
    const bool keepsRecords = StageModel::inst().GetAllRecord(brief.name) != nullptr;
    for (const LevelInfo& info : brief.arrInfos) {
        const int passed = lobby.GetPassStageNum(brief.name, info.mode);
        // Of 50 stages with 60 counted and 48 recorded, 50 are kept and two records are added.
        // With 5 counted and 8 recorded, 8 are kept and no record is added. The clamp needs a
        // stage number that is not negative.
        const int bounded = std::clamp(passed, 0, info.stageNum);
        const int recorded = keepsRecords ? CountRecorded(brief.name, info) : bounded;
        const int kept = std::max(bounded, recorded);
        if (passed == kept && recorded == kept)
            continue;
        Log::Warning("@ProgressRepair {} {} had {} stages passed of {}, {} of them recorded; it keeps {}", brief.name,
                     info.mode, passed, info.stageNum, recorded, kept);
        if (passed != kept)
            lobby.SavePassStageNum(brief.name, info.mode, kept, true);
        RecordFirstUnrecorded(brief.name, info, kept - recorded);
    }
}

} // namespace

void ProgressRepair::CountPassesOnce() {
    // The key's presence is the mark, whatever its value.
    if (Prefs::HasKey(PrefsDef::IS_PASS_STAGE_INIT))
        return;
    LobbyUtils::InitAllPassStage();
    Prefs::SetInt(PrefsDef::IS_PASS_STAGE_INIT, 1);
}

void ProgressRepair::RestoreTangramRecordsOnce() {
    if (Prefs::GetInt(PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781) != 0)
        return;
    const LobbyModel& lobby = LobbyModel::inst();
    for (const LevelInfo& info : lobby.GetGameBrief(GameName::TANGRAM).arrInfos) {
        // Capped so that no record is written beyond the mode's stages. A stage already recorded
        // with 0 seconds is left as it is, because an equal time is not better.
        const int passed = std::min(lobby.GetPassStageNum(GameName::TANGRAM, info.mode), info.stageNum);
        for (int stage = 1; stage <= passed; ++stage)
            StageModel::inst().UpdateRecord(GameName::TANGRAM, LevelOf(info.mode), stage, 0);
    }
    Prefs::SetInt(PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781, 1);
}

void ProgressRepair::TrimRecords() {
    for (const GameBrief& brief : LobbyModel::inst().cfgGame().arrGameBrief) {
        // Trimming comes first, so that the counts are then compared with records of existing
        // stages only.
        if (const StageModel::Records* records = StageModel::inst().GetAllRecord(brief.name))
            TrimGame(brief, *records);
        BoundPassCounts(brief);
    }
}

void ProgressRepair::RecomputeLevel() {
    const LobbyModel& lobby = LobbyModel::inst();
    int exp = 0;
    for (const GameName game : lobby.lstGames())
        exp += lobby.GetGameBrief(game).expPerLevel * lobby.FetchPassCount(game);

    CharModel& player = CharModel::inst();
    int level = 1;
    // Each level's price is taken off until the rest no longer covers the next. With 300 points
    // and rows of 100 and 150, level 3 is reached with 50 left, if the third row asks for more. An
    // exact match still rises, leaving 0. The climb also ends at maxLevel or at a missing row, and
    // what is left is kept as experience.
    for (; level < player.maxLevel; ++level) {
        const CharLevelData* row = player.GetLevelData(level);
        if (!row || exp < row->exp)
            break;
        exp -= row->exp;
    }
    player.SetLevel(level);
    player.SetExp(exp);
}

void ProgressRepair::OpenGamesForOldPlayerOnce() {
    if (!CharModel::inst().isFirstAwake && Prefs::GetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK) == 0) {
        for (const GameName game : LobbyModel::inst().lstGames())
            LobbyModel::inst().SaveUnlockState(game, UnlockState::UNLOCK);
    }
    // Set for new players too. Otherwise their second start, no longer a first awake, would pass
    // for an old player's and open every listed game.
    Prefs::SetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, 1);
}

} // namespace mirvel
