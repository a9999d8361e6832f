/*
 * Compares the progress models with each other and with the configured tables, and throws at the
 * first contradiction. RequireSoundProgress checks the player's counters, then the passes of each
 * mode, then the level. The order matters, since the level is recomputed from pass counts that the
 * second step has just matched against the records. It reads the models as they stand, so they
 * must be loaded before the call.
 */
#include "tools/drive/mutation/SaveChecks.h"

#include "engine/system/Prefs.h"
#include "framework/config/GlobalData.h"
#include "framework/config/PrefsDef.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"
#include "tools/drive/player/DriveError.h"

namespace mirvel::drive {
namespace {

void RequireSoundPlayer() {
    const CharModel& player = CharModel::inst();
    if (player.gold() < 0)
        throw DriveError("the balance is {} coins", player.gold());
    if (const int used = player.FreeTipCnt(); used < 0 || used > GlobalData::FREE_TIP_CNT)
        throw DriveError("{} free hints of {} have been used", used, GlobalData::FREE_TIP_CNT);
}

void RequireSoundPasses() {
    const LobbyModel& lobby = LobbyModel::inst();
    for (const GameBrief& brief : lobby.cfgGame().arrGameBrief) {
        const StageModel::Records* records = StageModel::inst().GetAllRecord(brief.name);
        for (const LevelInfo& info : brief.arrInfos) {
            const int passed = lobby.GetPassStageNum(brief.name, info.mode);
            if (passed < 0 || passed > info.stageNum)
                throw DriveError("{} {} has {} stages passed of {}", brief.name, info.mode, passed, info.stageNum);
            // A game without records has only the range of its count checked.
            if (!records)
                continue;
            int recorded = 0;
            // Stages count from 1, and each HasPassed adds 0 or 1. Records outside the mode's
            // stages are not seen here.
            for (int stage = 1; stage <= info.stageNum; ++stage)
                recorded += StageModel::inst().HasPassed(brief.name, info.mode, stage);
            if (recorded != passed)
                throw DriveError("{} {} has {} stages passed and {} records", brief.name, info.mode, passed, recorded);
        }
    }
}

// Level 1 and up, as far as the table allows.
void RequireSoundLevel(Moment moment) {
    const CharModel& player = CharModel::inst();
    // With an empty level table the maximum may be 0, and level 1 must still be allowed.
    const int top = std::max(player.maxLevel, 1);
    if (player.level() < 1 || player.level() > top)
        throw DriveError("level {} lies outside 1 to {}", player.level(), top);
    if (player.exp() < 0)
        throw DriveError("level {} has {} experience", player.level(), player.exp());
    if (moment != Moment::Started)
        return;

    const LobbyModel& lobby = LobbyModel::inst();
    int64_t exp = 0;
    // Widened before multiplying, so a large pass count cannot overflow an int.
    for (const GameName game : lobby.lstGames())
        exp += int64_t{lobby.GetGameBrief(game).expPerLevel} * lobby.FetchPassCount(game);
    int level = 1;
    // Each level's cost is paid in turn. If levels 1 and 2 cost 100 and 150, then 180 experience
    // gives level 2 with 80 left. At the top level the remainder is kept, however large.
    for (; level < player.maxLevel; ++level) {
        const auto row = player.dicLevelData.find(std::to_string(level));
        if (row == player.dicLevelData.end() || exp < row->second.exp)
            break;
        exp -= row->second.exp;
    }
    if (player.level() != level || player.exp() != exp)
        throw DriveError("level {} with {} experience, where the passed stages give level {} with {}", player.level(),
                         player.exp(), level, exp);
}

} // namespace

void RequireSoundProgress(Moment moment) {
    RequireSoundPlayer();
    RequireSoundPasses();
    RequireSoundLevel(moment);
}

} // namespace mirvel::drive
