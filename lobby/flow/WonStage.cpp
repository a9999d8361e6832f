/*
 * Decides where the player goes after a win. An offer of another game is tried against the play
 * records and the catalogue; moving on compares the won stage with the mode's stage total and its
 * unlock count. The result is either a direct join or an unlock dialog that carries the join as
 * its follow-up. Follow-ups close all windows before they enter a stage or reopen the mode list.
 */
#include "lobby/flow/WonStage.h"

#include "framework/config/DiffConfig.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/GotoManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"

namespace mirvel {
namespace {

// Other games are offered to a player who has got through this mode.
constexpr GameMode OFFER_MODE = GameMode::HARD;

int StageCount(GameName game, GameMode mode) {
    return LobbyModel::inst().GetLevelInfo(mode, game).stageNum;
}

int PlayedCount(GameName game) {
    return StageModel::inst().CountRecords(game);
}

// The record count must equal recommendNeedLevel exactly: with a need of 20 the offer is due at 20
// records and no longer at 21. A game that names itself as its recommendation has none.
bool IsRecommendationDue(const GameBrief& brief) {
    return DiffConfig::recommendGame() && brief.recommendGame != brief.name &&
           PlayedCount(brief.name) == brief.recommendNeedLevel &&
           PlayedCount(brief.recommendGame) < brief.recommendGameLevelMax;
}

// The game's own extension, else a game that the player has scrolled past.
std::optional<GameName> FindUnplayedGame(const GameBrief& brief) {
    if (brief.HasExtension() && PlayedCount(brief.extendGame) == 0)
        return brief.extendGame;
    LobbyModel& lobby = LobbyModel::inst();
    // The walk ends at the won game's own tile, so games listed after it are never offered. Locked
    // games are passed over, while those that can be tried count.
    for (const GameName game : lobby.arrGameShowOrder()) {
        if (game == brief.name)
            break;
        if (PlayedCount(game) == 0 && lobby.GetUnlockState(game) != UnlockState::LOCK)
            return game;
    }
    return std::nullopt;
}

void BackToStage() {
    GotoManager::GotoSelectStage(GameMode::DEF, GameName::DEF);
}

// Builds the join without running it, so the same action can be called at once or handed to a
// dialog. BackToStage takes over when there is no next stage.
Action Join(bool fromVideoClose) {
    return Detached{[fromVideoClose] {
        WindowManager::CloseAllWindow();
        LobbyUtils::JoinNextStage(&BackToStage, fromVideoClose);
    }};
}

void OpenModeUnlock(GameName game, GameMode mode, Action onUnlock, Action onFail) {
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, game, mode, onUnlock, onFail);
}

} // namespace

WonStage WonStage::Selected() {
    return {GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num};
}

bool WonStage::TryOpenExtendGameActive() const {
    const GameBrief& brief = LobbyModel::inst().GetGameBrief(game);
    if (IsRecommendationDue(brief)) {
        WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, brief.recommendGame, false);
        return true;
    }
    // Past the recommendation, an offer needs the last stage of OFFER_MODE; a win earlier in that
    // mode or in another mode ends here.
    if (mode != OFFER_MODE || stage < StageCount(game, mode))
        return false;
    const std::optional<GameName> offer = FindUnplayedGame(brief);
    if (!offer)
        return false;
    WindowManager::Close(WindowId::FINISH, false);
    // The last argument tells the window whether the offer is the game's own extension or another
    // game.
    WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, *offer, *offer == brief.extendGame);
    return true;
}

void WonStage::JoinNext(bool fromVideoClose) const {
    LobbyModel& lobby = LobbyModel::inst();
    // Three cases: stages remain in this mode, the next mode still has nothing unlocked, or the
    // way is free. The last one also covers a game without a next mode, where the join falls back
    // to the stage list.
    if (stage < StageCount(game, mode))
        JoinNextInMode(fromVideoClose);
    else if (lobby.HasNextMode(mode, game) && lobby.GetUnlockCount(game, NextMode(mode)) <= 0)
        OpenModeUnlock(game, NextMode(mode), Join(fromVideoClose), BackToGameMode());
    else
        Join(fromVideoClose)();
}

void WonStage::StayWithGame() const {
    LobbyModel& lobby = LobbyModel::inst();
    WindowManager::CloseAllWindow();
    if (lobby.GetPassStageNum(game, mode) < StageCount(game, mode))
        return JoinNext(false);
    if (!lobby.HasNextMode(mode, game))
        return BackToGameMode()();

    const Action joinNextMode = Detached{[*this] {
        WindowManager::CloseAllWindow();
        // The next mode is entered at stage 1 by name, independent of the current selection.
        LobbyUtils::JoinGame(1, NextMode(mode), game);
    }};
    if (lobby.GetUnlockCount(game, NextMode(mode)) > 0)
        joinNextMode();
    else
        OpenModeUnlock(game, NextMode(mode), joinNextMode, BackToGameMode());
}

void WonStage::JoinNextInMode(bool fromVideoClose) const {
    LobbyModel& lobby = LobbyModel::inst();
    // The game lock is tested before the mode's unlock count, so a player at the end of the trial
    // meets the game's dialog and not the mode's.
    if (mode == GameUnlockDefine::GAME_FREE_UNLOCK_MODE && !lobby.IsUnlocked(game) &&
        stage >= GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT)
        EndTrial();
    else if (stage < lobby.GetUnlockCount(game, mode))
        Join(fromVideoClose)();
    else
        OpenModeUnlock(game, mode, Join(fromVideoClose), &BackToStage);
}

void WonStage::EndTrial() const {
    // The move to the lobby comes first, so the unlock dialog is opened from there. Unlocking then
    // leads to the mode list of this game.
    GotoManager::GotoLobby();
    const Action openModes = Detached{[*this] { GotoManager::LeaveHomeForModes(game); }};
    WindowManager::Open(WindowId::GAME_UNLOCK, game, openModes, Action());
}

Action WonStage::BackToGameMode() const {
    return Detached{[*this] {
        WindowManager::CloseAllWindow();
        LobbyUtils::OpenGameMode(game, mode);
    }};
}

} // namespace mirvel
