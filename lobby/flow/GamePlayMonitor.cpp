/*
 * Follows the current play with a clock and counters, and turns a win into saved progress and a
 * finish window. GameStart resets the numbers, the game adds hints, undos and resets, and
 * CompleteGame reports them, books the win and schedules the window. The state is static, so one
 * play is followed at a time. Timers hang on an owner object that LeavePlay replaces: leaving
 * cancels the window and the effects, while the booking is already done by then.
 */
#include "lobby/flow/GamePlayMonitor.h"

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "framework/sound/SoundTool.h"
#include "framework/time/TimeManager.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/CharModel.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/model/mission/MissionManager.h"

namespace mirvel {
namespace {

constexpr float BRAIN_EFFECT_DELAY_SECONDS = 1;
constexpr float BRAIN_EFFECT_SECONDS = 2.5f;

// The holder starts with an owner and LeavePlay only swaps in a new one, so play() does not return
// null.
std::unique_ptr<Owner>& CurrentPlay() {
    static auto play = std::make_unique<Owner>();
    return play;
}

// Called after the record and the pass count are stored, so the question about all levels is asked
// with this win included.
void CountMissions(int hintsUsed) {
    const auto count = [](MissionCheckType type) {
        MissionManager::inst().AddCheckCount(type, 1, GameSltInfo::name, GameSltInfo::key());
    };
    if (hintsUsed == 0)
        count(MissionCheckType::COMPLETE_LEVEL_UNUSE_TIP);
    count(MissionCheckType::COMPLETE_GAME_ANY_LEVEL);
    if (LobbyUtils::IsCompleteAllLevel(GameSltInfo::name))
        count(MissionCheckType::COMPLETE_GAME_ALL_LEVEL);
    count(MissionCheckType::COMPLETE_GAME_SPECIFIED_LEVEL);
}

} // namespace

void GamePlayMonitor::GameStart() {
    _beginSec = Time::now();
    _tipCnt = _resetCnt = _undoCnt = 0;
    GameAnalytics::inst().SendGameStartEvent(GameSltInfo::name, GameSltInfo::level(), GameSltInfo::num);
}

void GamePlayMonitor::UseTipOnce() {
    ++_tipCnt;
}

void GamePlayMonitor::UndoOnce() {
    ++_undoCnt;
}

void GamePlayMonitor::ResetOnce() {
    ++_resetCnt;
}

void GamePlayMonitor::CompleteGame(float finishWindowDelayShowTime) {
    if (_openHintScopes > 0) {
        // Only the delay is kept, since the counters stay in place until the scope closes and
        // CompleteGame runs again.
        _heldWinDelay = finishWindowDelayShowTime;
        return;
    }
    GameAnalytics::inst().SendGameEndEvent(GameSltInfo::name, GameSltInfo::level(), GameSltInfo::num,
                                           static_cast<int>(PlayedSeconds()), _tipCnt, _resetCnt, _undoCnt);
    const Win win = BookWin(0, _tipCnt);
    if (CharModel::inst().level() != win.oldLevel)
        PayLevelUp(win.oldLevel);
    // A plain win with the default delay waits 1.25 seconds; with the brain effect it waits 1.25 +
    // 2.5 = 3.75. The win is captured by value because this function has returned by then.
    TimeManager::Add(finishWindowDelayShowTime + win.brainEffectSeconds, {play(), [win] { ShowFinish(win); }});
}

void GamePlayMonitor::ExistGame(bool isBack2Home) {
    GameAnalytics::inst().SendGameExistEvent(GameSltInfo::name, GameSltInfo::level(), GameSltInfo::num, PlayedSeconds(),
                                             _tipCnt, _resetCnt, _undoCnt, isBack2Home ? "home" : "back");
}

GamePlayMonitor::Win GamePlayMonitor::BookWin(int recordSeconds, int hintsUsed) {
    StageModel& stages = StageModel::inst();
    // The old state has to be read before anything is booked: after UpdateRecord the stage would
    // count as passed, and after AddExp the level and experience would be the new ones.
    Win win{.firstPass = !stages.HasPassed(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num),
            .oldLevel = CharModel::inst().level(),
            .oldExp = CharModel::inst().exp()};
    stages.UpdateRecord(GameSltInfo::name, GameSltInfo::level(), GameSltInfo::num, recordSeconds);
    if (win.firstPass)
        BookFirstPass(hintsUsed, win);
    return win;
}

const Owner* GamePlayMonitor::play() {
    return CurrentPlay().get();
}

// Destroying the old owner cancels what was scheduled on it. A win still held by an open hint
// scope is dropped too, so it cannot be booked against the next stage.
void GamePlayMonitor::LeavePlay() {
    CurrentPlay() = std::make_unique<Owner>();
    _heldWinDelay.reset();
}

float GamePlayMonitor::PlayedSeconds() {
    return static_cast<float>(Time::now() - _beginSec);
}

void GamePlayMonitor::BookFirstPass(int hintsUsed, Win& win) {
    LobbyModel& lobby = LobbyModel::inst();
    const GameBrief& brief = lobby.GetGameBrief(GameSltInfo::name);
    const int stageNum = lobby.GetLevelInfo(GameMode::DEF, GameName::DEF).stageNum;
    // The count stops at the number of stages: in a mode of 30, a count of 29 becomes 30, and 30
    // stays 30.
    lobby.SavePassStageNum(std::min(lobby.GetPassStageNum(GameSltInfo::name, GameSltInfo::mode) + 1, stageNum));
    if (IsBrainStage(GameSltInfo::num)) {
        BrainModel::inst().AddBrainValue(brief.brainType, BrainModel::GAIN);
        // Only the type is copied into the callback, so it does not depend on the brief still
        // being there a second later.
        TimeManager::Add(BRAIN_EFFECT_DELAY_SECONDS,
                         {play(), [type = brief.brainType] { WindowManager::Open(WindowId::BRAIN_ADD_EFFECT, type); }});
        win.brainEffectSeconds = BRAIN_EFFECT_SECONDS;
    }
    CountMissions(hintsUsed);
    CharModel::inst().AddExp(brief.expPerLevel);
}

// The reward sits in the row of the level just left: rising from 4 to 5 pays row 4. Without a row
// there is neither gold nor an event.
void GamePlayMonitor::PayLevelUp(int oldLevel) {
    const CharLevelData* row = CharModel::inst().GetLevelData(oldLevel);
    if (!row)
        return;
    CharModel::inst().AddGold(row->rewardCoin);
    GameAnalytics::inst().SendObtainGoldEvent(ObtainType::OT_LEVEL_UP, row->rewardCoin, 1);
}

void GamePlayMonitor::ShowFinish(const Win& win) {
    LobbyUtils::OpenFinishWindow(GameSltInfo::name, static_cast<int>(PlayedSeconds()), GameSltInfo::level(),
                                 GameSltInfo::num, win.firstPass, win.oldLevel, win.oldExp);
    SoundTool::inst().PlaySoundEffect("Sound/finish");
}

GamePlayMonitor::HintScope::HintScope() {
    ++_openHintScopes;
}

GamePlayMonitor::HintScope::~HintScope() {
    // The count drops first, so that CompleteGame does not hold the win again, and the exchange
    // empties the slot, so that it is booked once. Destructors are noexcept by default, and an
    // exception that escaped here would end the process; hence the guard.
    if (--_openHintScopes == 0 && _heldWinDelay)
        Guarded([] { CompleteGame(*std::exchange(_heldWinDelay, std::nullopt)); });
}

} // namespace mirvel
