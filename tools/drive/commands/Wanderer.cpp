// "play GAME N": a player who finds the way from screen to screen by the buttons alone, and takes what is offered.
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "progression/model/mission/MissionManager.h"
#include "tools/drive/pilots/Pilot.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

// The pause before each look at the screen, in which windows can open, close or finish moving.
constexpr float LOOK_SECONDS = 1.5f;
// A budget that ends a walk which gets nowhere; it counts looks at the screen, not different
// screens.
constexpr int SCREENS_PER_STAGE = 12;

// Windows whose button does not depend on the state of the game. A new window that can come up
// between stages needs an entry here, or the player will take it for a play window.
const std::map<WindowId, const char*> ANSWERS{
    {WindowId::LB_SEVENT_REWARD, "btnObtain"}, {WindowId::COIN_ACHIEVE, "btnReceive"},
    {WindowId::GAME_OPEN, "btnPlayNextTime"},  {WindowId::LB_EXTEND_GAME_ACTIVE, "btnPlayNextTime"},
    {WindowId::LB_CONTINUE_GAME, "btnNah"},    {WindowId::LB_GAME_MODE_ALL_PASS, "btnNext"},
    {WindowId::BRAIN_RANK, "btnClose"},        {WindowId::LB_GAME_MODE_UNLOCK, "btnCoinUnlock"},
    {WindowId::GAME_UNLOCK, "btnCoinUnlock"},  {WindowId::ASK, "btnConfirm"},
};

// The topmost window that is more than an effect.
WindowId TopScreen() {
    // Effects lie above the real screen for a while. Left in the list, they would be taken for the
    // screen that needs an answer.
    std::vector<WindowId> windows = ShowingWindows();
    std::erase(windows, WindowId::COIN_MOVE);
    std::erase(windows, WindowId::BRAIN_ADD_EFFECT);
    return windows.empty() ? throw DriveError("the screen is empty") : windows.back();
}

// Goes through the modes in the order of the game's brief, so an earlier mode is finished before a
// later one is begun.
GameMode FirstUnfinishedMode(GameName game) {
    const LobbyModel& lobby = LobbyModel::inst();
    for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos) {
        if (lobby.GetPassStageNum(game, info.mode) < info.stageNum)
            return info.mode;
    }
    throw DriveError("{} has no stage left", game);
}

// Empty on a play window that has nothing to offer but its board.
std::string ControlToTap(WindowId screen, GameName game, bool wantsMore) {
    const bool hasReward = MissionManager::inst().HasRewardMission();
    switch (screen) {
        case WindowId::LOBBY:
            return std::string(EnumName(game));
        case WindowId::LB_GAME_MODE:
            return std::string(EnumName(FirstUnfinishedMode(game)));
        case WindowId::LB_GAME_STAGE:
            // The next stage comes after those passed: with 4 passed this is "stage5".
            return fmt::format("stage{}", LobbyModel::inst().GetPassStageNum(game, GameSltInfo::mode) + 1);
        case WindowId::FINISH:
            // Once the goal is reached the way leads home, since Play ends in the lobby.
            return wantsMore ? "btnNextStage" : "btnHome";
        case WindowId::MISSION:
            // Rewards are collected first; when none is left the next look closes the window.
            return hasReward ? "btnAllReward" : "btnClose";
        default:
            break;
    }
    if (const auto answer = ANSWERS.find(screen); answer != ANSWERS.end())
        return answer->second;
    // The detour to the missions is made only if the button is there and can be reached; otherwise
    // the empty answer lets the stage be played.
    const Element* missions = FindElement(fmt::format("{}/btnMission", screen));
    return hasReward && missions && Player::Reach(*missions) ? "btnMission" : "";
}

// Looks at the top screen, taps one control and looks again, until the goal is met and the lobby
// is on top. The goal counts from what was passed before: with 7 passed, "play" with 2 aims at 9.
void Play(Player& player, const Arguments& words) {
    const auto game = words.Enum<GameName>(0);
    const int goal = LobbyModel::inst().FetchPassCount(game) + words.Int(1);
    // The extra share pays for the ways in and out: 2 stages allow 36 looks, and 0 stages still
    // allow 12 to get back to the lobby.
    for (int screens = SCREENS_PER_STAGE * (words.Int(1) + 1); screens > 0; --screens) {
        player.Wait(LOOK_SECONDS);
        const WindowId screen = TopScreen();
        const bool wantsMore = LobbyModel::inst().FetchPassCount(game) < goal;
        if (screen == WindowId::LOBBY && !wantsMore)
            return;
        if (const std::string control = ControlToTap(screen, game, wantsMore); !control.empty()) {
            player.Tap(fmt::format("{}/{}", screen, control));
        } else {
            // No control means a play window. The stage is won by its answer, and the wait keeps
            // the next look from finding the board again.
            WinStage(player, Way::Answer);
            player.WaitForWindow(WindowId::FINISH);
        }
    }
    // The budget is spent; naming the screen shows where the walk got stuck.
    throw DriveError("going round in circles at {}", TopScreen());
}

const bool registered = RegisterCommands({{"play", Play}});

} // namespace
} // namespace mirvel::drive
