/*
 * Answers progress questions by comparing the catalogue's stage totals with the pass and unlock
 * counts in the lobby model, and writes those counts in bulk. The records in the stage model are
 * the detailed source, and the pass counts are a summary that the queries rely on. A writer that
 * changes records in bulk must therefore bring the counts along.
 */
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"

// The questions about the catalogue and the player's progress. None of them touches a window.
namespace mirvel {

// Keeps the given order, and a value that occurs twice stays in twice.
std::vector<GameName> LobbyUtils::FormateRmtGameOrder(std::span<const int> arrOrder) {
    std::vector<GameName> games;
    for (const int value : arrOrder) {
        if (const auto game = EnumFromInt<GameName>(value); game && game != GameName::DEF)
            games.push_back(*game);
    }
    return games;
}

bool LobbyUtils::IsExtendGame(GameName gameName) {
    const LobbyModel& lobby = LobbyModel::inst();
    // HasExtension is asked first, so the extendGame field of a game without an extension is never
    // matched.
    return std::ranges::any_of(lobby.lstGames(), [&](GameName game) {
        const GameBrief& brief = lobby.GetGameBrief(game);
        return brief.HasExtension() && brief.extendGame == gameName;
    });
}

const LevelInfo* LobbyUtils::FetchLevelBrief(GameName name, GameMode mode) {
    const std::vector<GameBrief>& briefs = LobbyModel::inst().cfgGame().arrGameBrief;
    // A negative value becomes a huge unsigned one and fails the bounds check. The lookup is by
    // position, so games and modes must lie in the catalogue in enum order.
    const auto game = static_cast<size_t>(name);
    const auto index = static_cast<size_t>(mode);
    return game < briefs.size() && index < briefs[game].arrInfos.size() ? &briefs[game].arrInfos[index] : nullptr;
}

// Walks the modes in catalogue order. With 100 stages in each mode and counts of 100 and 37, the
// result is the second mode, stage 38. A game without modes gives the default, DEF and -1.
LobbyUtils::ModeStage LobbyUtils::GetFirstNotPassLevel(GameName gameName) {
    const LobbyModel& lobby = LobbyModel::inst();
    ModeStage last;
    for (const LevelInfo& info : lobby.GetGameBrief(gameName).arrInfos) {
        const int passed = lobby.GetPassStageNum(gameName, info.mode);
        if (passed < info.stageNum)
            return {info.mode, passed + 1};
        last = {info.mode, info.stageNum};
    }
    return last;
}

bool LobbyUtils::IsCompleteAllLevel(GameName gameName) {
    const LobbyModel& lobby = LobbyModel::inst();
    return lobby.FetchPassModeCount(gameName) == std::ssize(lobby.GetGameBrief(gameName).arrInfos);
}

bool LobbyUtils::IsStageAvailable(GameName name, GameMode mode, int num) {
    // Only the pass count matters, not the unlock count. With 5 stages passed, stage 6 is
    // available and stage 7 is not.
    return LobbyModel::inst().GetPassStageNum(name, mode) >= num - 1;
}

void LobbyUtils::InitAllPassStage() {
    LobbyModel& lobby = LobbyModel::inst();
    for (const GameName game : lobby.lstGames()) {
        for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos) {
            // Counts passed stages rather than finding the highest one: passes on 1, 2 and 4 give
            // 3.
            int passed = 0;
            for (int stage = 1; stage <= info.stageNum; ++stage)
                passed += StageModel::inst().HasPassed(game, info.mode, stage);
            lobby.SavePassStageNum(game, info.mode, passed, true);
        }
    }
}

void LobbyUtils::CheckLevelGameUnlock() {
    LobbyModel& lobby = LobbyModel::inst();
    std::vector<GameName> notices = lobby.GetGameOpenNotices();
    for (const GameName game : lobby.lstGames()) {
        // Games already unlocked are skipped, so they are not announced again on a later call.
        if (lobby.IsUnlocked(game) || CharModel::inst().level() < lobby.GetGameBrief(game).unlockLevel)
            continue;
        lobby.SaveUnlockState(game, UnlockState::UNLOCK);
        // Notices still waiting from earlier calls stay in the list, and a game is queued at most
        // once.
        if (std::ranges::find(notices, game) == notices.end())
            notices.push_back(game);
    }
    lobby.SaveGameOpenNotices(notices);
}

void LobbyUtils::HackOpenAllStages() {
    LobbyModel& lobby = LobbyModel::inst();
    for (const GameBrief& brief : lobby.cfgGame().arrGameBrief) {
        for (const LevelInfo& info : brief.arrInfos) {
            for (int stage = 1; stage <= info.stageNum; ++stage)
                StageModel::inst().UpdateRecord(brief.name, LevelOf(info.mode), stage, 0);
            // The count is set straight to the total, in step with the records just written, so no
            // rebuild is needed.
            lobby.SavePassStageNum(brief.name, info.mode, info.stageNum, false);
        }
    }
}

// Raises the unlock counts only. Pass counts and the unlock state of the games stay as they are.
void LobbyUtils::UnlockAllMode() {
    LobbyModel& lobby = LobbyModel::inst();
    for (const GameName game : lobby.lstGames()) {
        for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos)
            lobby.SaveUnlockCount(game, info.mode, info.stageNum);
    }
}

} // namespace mirvel
