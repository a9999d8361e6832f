#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "lobby/model/GameCfg.h"
#include "lobby/model/LobbyDefine.h"

namespace mirvel {

// Moves the player between the screens of the collection, and answers questions that need more than one model.
// Wherever a game or a mode is asked for, DEF keeps the selected one.
//
//   lobby -> mode list -> stage list -> stage -> finish -> next stage
//     ^__________^____________^___________|________|
class LobbyUtils {
public:
    static constexpr int SAME_STAGE = -1;

    // The only way into a game.
    static void JoinGame(int stageNum, GameMode mode, GameName name, bool fromVideoClose = false);
    // Neither checks that the stage is open. `calleeFail` runs when there is no such stage.
    static void JoinNextStage(const Action& calleeFail, bool fromVideoClose = false);
    static void JoinLastStage(const Action& calleeFail);
    static void SaveLastPlayGame(int stageNum, GameMode mode, GameName name);
    static void SaveLastEnterGame(GameMode mode, GameName name);

    // The mode list, scrolled to `mode`.
    static void OpenGameMode(GameName name, GameMode mode);
    static void OpenGameStage(GameMode mode, GameName name);
    static void OpenLobby();
    static void GoToLobby();
    // Offers the login reward while today's is unclaimed.
    static void CheckShowSevenReward();
    // Announces one newly opened game. False when none is waiting.
    static bool CheckShowGameOpen();
    static bool IsInLobby();
    static void CloseAllWindowInLobby();
    static void SwitchLobbyState(LobbyState state);

    static void OpenFinishWindow(GameName name, int gameDuration, int gameLevel, int gameStage, bool isFirstFinish,
                                 int oldLevel, int oldExp);

    static void LoadScene(const std::string& scene);
    static void RestartGame();

    // Already translated.
    static std::string GetGameName(GameName name);
    static std::string GetModeName(GameMode mode, GameName name);
    static std::string GetGameLevelDataFolderName(GameName gameName);

    // Leaves out the values that are no game.
    static std::vector<GameName> FormateRmtGameOrder(std::span<const int> arrOrder);
    static bool IsExtendGame(GameName gameName);
    // Null when the catalogue has no such mode.
    static const LevelInfo* FetchLevelBrief(GameName name, GameMode mode);

    struct ModeStage {
        GameMode gameMode = GameMode::DEF;
        int level = -1; // The stage.
    };
    // The last stage of all when the game is complete.
    static ModeStage GetFirstNotPassLevel(GameName gameName);
    static bool IsCompleteAllLevel(GameName gameName);
    static bool IsStageAvailable(GameName name, GameMode mode, int num);
    // Rebuilds every pass count from the records.
    static void InitAllPassStage();
    // Opens the games that the player's level has reached and queues their notices.
    static void CheckLevelGameUnlock();
    static void HackOpenAllStages();
    static void UnlockAllMode();
};

} // namespace mirvel
