/*
 * Moves the player between stages, lobby lists and scenes, and keeps the selection in GameSltInfo
 * in step with the saved last play. Joining a stage, opening a list, going home and restarting all
 * begin with LeavePlay, which cancels what the old play had scheduled. JoinGame is the way into a
 * stage, and the next and previous stage are built on it. Lists open through a routine that first
 * waits for the lobby scene; other scene changes go through LoadScene, with a modal wait and
 * progress messages.
 */
#include "lobby/flow/LobbyUtils.h"

#include "engine/loop/Routine.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/SceneDef.h"
#include "framework/loading/UITool.h"
#include "framework/messaging/Message.h"
#include "framework/time/TimeManager.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/GameManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/flow/LobbyTypeManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "progression/model/SevenRewardTool.h"
#include "progression/model/roulette/RouletteModel.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

constexpr float MODE_CLEARED_DELAY_SECONDS = 1;

// The same list answers IsInLobby and drives CloseAllWindowInLobby, so a window added here counts
// as lobby and is closed when a stage starts.
constexpr std::array lstInLobbyWindowIds{WindowId::LOBBY, WindowId::LB_GAME_MODE, WindowId::LB_GAME_STAGE,
                                         WindowId::PURCHASE, WindowId::SETTING};

bool IsLobbySceneActive() {
    return Scenes::active() == SceneDef::LOBBY;
}

// A list that is asked for from another scene must come up above the lobby window, which the scene opens as it starts.
Routine InLobbyScene(Action openList) {
    if (!IsLobbySceneActive())
        Scenes::Load(SceneDef::LOBBY);
    // The loaded scene need not be active at once, so the routine looks again each frame. When the
    // lobby is active already, neither the load nor the wait takes place.
    while (!IsLobbySceneActive())
        co_await NextFrame();
    openList();
}

// The name is taken by value, because a coroutine that kept a reference could outlive the caller's
// string.
Routine LoadingScene(std::string scene) {
    const auto load = Scenes::LoadAsync(scene);
    // Activation is held back so that the new scene cannot take over before the loop has seen the
    // load reach READY.
    load->allowActivation = false;
    while (load->progress < SceneLoad::READY) {
        // A load that is done without having reached READY will not get there. The wait is lifted,
        // and no completion message is sent.
        if (load->isDone) {
            UIRoot::inst().CloseModalWait();
            co_return;
        }
        // Progress goes out as a whole percentage: 0.5 is sent as 50.
        Message::Send(MsgType::LB_SCENE_PROGRESS, static_cast<int>(load->progress * 100));
        co_await EndOfFrame();
    }
    load->allowActivation = true;
    Message::Send(MsgType::LB_SCENE_COMPLETE);
}

} // namespace

// The order matters. LeavePlay comes first, so that the timer set in ChangeGame belongs to the new
// play. The selection is complete before ChangeGame, because the entry objects read it. SAME_STAGE
// leaves the number alone, as a replay needs.
void LobbyUtils::JoinGame(int stageNum, GameMode mode, GameName name, bool fromVideoClose) {
    GamePlayMonitor::LeavePlay();
    if (stageNum != SAME_STAGE)
        GameSltInfo::num = stageNum;
    GameSltInfo::name = GameSltInfo::Resolve(name);
    GameSltInfo::mode = GameSltInfo::Resolve(mode);
    RouletteModel::inst().SetTryCount(0);
    SaveLastPlayGame(GameSltInfo::num, GameSltInfo::mode, GameSltInfo::name);
    SaveLastEnterGame(GameSltInfo::mode, GameSltInfo::name);
    GameManager::inst().ChangeGame(GameSltInfo::name, fromVideoClose);
    CloseAllWindowInLobby();
    Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
}

void LobbyUtils::JoinNextStage(const Action& calleeFail, bool fromVideoClose) {
    const LobbyModel& lobby = LobbyModel::inst();
    // In a mode of 30 stages, 29 leads to 30, and 30 leads to stage 1 of the next mode. After the
    // last stage of the last mode the caller's callback decides.
    if (GameSltInfo::num < lobby.GetLevelInfo(GameMode::DEF, GameName::DEF).stageNum)
        JoinGame(GameSltInfo::num + 1, GameMode::DEF, GameName::DEF, fromVideoClose);
    else if (lobby.HasNextMode(GameSltInfo::mode, GameName::DEF))
        JoinGame(1, NextMode(GameSltInfo::mode), GameName::DEF);
    else
        calleeFail();
}

void LobbyUtils::JoinLastStage(const Action& calleeFail) {
    // Going back stays inside the mode: stage 1 calls the callback and does not turn to an earlier
    // mode.
    if (GameSltInfo::num > 1)
        JoinGame(GameSltInfo::num - 1, GameMode::DEF, GameName::DEF);
    else
        calleeFail();
}

void LobbyUtils::SaveLastPlayGame(int stageNum, GameMode mode, GameName name) {
    LobbyModel& lobby = LobbyModel::inst();
    lobby.SaveLastPlayGame(name);
    lobby.SaveLastPlayMode(mode);
    lobby.SaveLastPlayStage(stageNum);
    // The play counts as unfinished from the moment it is joined.
    lobby.SetLastPlayComplete(false);
}

void LobbyUtils::SaveLastEnterGame(GameMode mode, GameName name) {
    // The mode is saved under DEF, the selected game, so callers have to set GameSltInfo::name
    // before they come here.
    LobbyModel::inst().SaveLastMode(mode, GameName::DEF);
    LobbyModel::inst().SaveLastGame(name);
}

void LobbyUtils::OpenGameMode(GameName name, GameMode mode) {
    GamePlayMonitor::LeavePlay();
    GameSltInfo::name = GameSltInfo::Resolve(name);
    // The routine has no owner, since it may have to live through a change of scene. The mode is
    // copied into the callback for the same reason.
    StartRoutine(nullptr, InLobbyScene(Detached{[mode] { WindowManager::Open(WindowId::LB_GAME_MODE, mode); }}));
    SaveLastEnterGame(mode, GameSltInfo::name);
    Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
}

void LobbyUtils::OpenGameStage(GameMode mode, GameName name) {
    GamePlayMonitor::LeavePlay();
    // The stage window is opened without arguments, so the selection has to be in place before the
    // routine starts.
    GameSltInfo::mode = GameSltInfo::Resolve(mode);
    GameSltInfo::name = GameSltInfo::Resolve(name);
    StartRoutine(nullptr, InLobbyScene([] {
                     Message::Send(MsgType::LB_STOP_GAME_FADE);
                     WindowManager::Open(WindowId::LB_GAME_STAGE);
                     CheckShowSevenReward();
                 }));
}

void LobbyUtils::OpenLobby() {
    WindowManager::Open(WindowId::LOBBY);
}

void LobbyUtils::GoToLobby() {
    GamePlayMonitor::LeavePlay();
    RouletteModel::inst().notWatchAdCount = 0;
    Message::Send(MsgType::SHOW_GAME_THEME_EFFECT);
    // From another scene, loading is enough: InitLobby opens the lobby window when the scene
    // starts. Only a player already in the lobby scene needs the window opened here.
    if (!IsLobbySceneActive())
        return LoadScene(SceneDef::LOBBY);
    Message::Send(MsgType::BACK_HOME_PAGE);
    OpenLobby();
    CheckShowSevenReward();
    CheckShowGameOpen();
}

void LobbyUtils::CheckShowSevenReward() {
    if (SevenRewardTool::inst().IsGetReward())
        WindowManager::Open(WindowId::LB_SEVENT_REWARD);
}

bool LobbyUtils::CheckShowGameOpen() {
    std::vector<GameName> notices = LobbyModel::inst().GetGameOpenNotices();
    if (notices.empty())
        return false;
    // One notice is shown per call, and the shortened list is saved before the window opens: from
    // two notices the first is shown and the second waits for the next visit.
    const GameName game = notices.front();
    notices.erase(notices.begin());
    LobbyModel::inst().SaveGameOpenNotices(notices);
    WindowManager::Open(WindowId::GAME_OPEN, game);
    return true;
}

bool LobbyUtils::IsInLobby() {
    return std::ranges::any_of(lstInLobbyWindowIds, WindowManager::IsOpened);
}

void LobbyUtils::CloseAllWindowInLobby() {
    for (const WindowId window : lstInLobbyWindowIds)
        WindowManager::Close(window, false);
}

void LobbyUtils::SwitchLobbyState(LobbyState state) {
    // ALL_GAME is replaced by the state of the configured lobby type, so a SUDOKU lobby sends
    // ONLY_SUKODU. Other states pass through unchanged.
    Message::Send(MsgType::LB_CHANGE_STATE, state == LobbyState::ALL_GAME ? LobbyTypeManager::GetLobbyState() : state);
}

void LobbyUtils::OpenFinishWindow(GameName name, int gameDuration, int gameLevel, int gameStage, bool isFirstFinish,
                                  int oldLevel, int oldExp) {
    WindowManager::Open(WindowId::FINISH, name, gameDuration, gameLevel, gameStage, oldLevel, oldExp);
    const GameMode mode = ModeOf(gameLevel);
    // Only the first pass of the final stage counts: stage 30 of 30 celebrates once, and winning
    // it again does not.
    if (isFirstFinish && gameStage >= LobbyModel::inst().GetLevelInfo(mode, name).stageNum) {
        // The celebration, the rank list after it and the stamp on the mode's row come even when the player has
        // already moved on to the next stage, a replay or the lobby, so the timer belongs to nobody, and it names the
        // cleared mode itself: by then the selection may stand on the next one.
        TimeManager::Add(MODE_CLEARED_DELAY_SECONDS, Detached{[name, mode] {
                             LobbyModel::inst().waitingToPlayAllPassGame = name;
                             LobbyModel::inst().waitingToPlayAllPassMode = mode;
                             WindowManager::Open(WindowId::LB_GAME_MODE_ALL_PASS);
                         }});
    }
}

void LobbyUtils::LoadScene(const std::string& scene) {
    UIRoot::inst().ShowModalWait();
    StartRoutine(nullptr, LoadingScene(scene));
}

void LobbyUtils::RestartGame() {
    GamePlayMonitor::LeavePlay();
    // The lobby windows close before the packages are removed, so that they are not left open
    // without the resources they were built from.
    CloseAllWindowInLobby();
    UITool::RemoveAllPackage();
    GameManager::inst().onRestart.Emit();
    LoadScene(SceneDef::PRELOAD);
}

} // namespace mirvel
