#pragma once

#include "framework/messaging/ModelBase.h"
#include "lobby/model/GameCfg.h"
#include "lobby/model/LobbyDefine.h"

namespace mirvel {

// The catalogue, the order in which the lobby shows it, and the player's way through it.
// Every start of the lobby scene replaces the catalogue, so keep no reference into it beyond the frame.
// Progress is never cached: it is read from and written to the preferences.
class LobbyModel : public ModelBase {
public:
    static LobbyModel& inst();

    // Loads the catalogue resource and fixes the show order. A bad catalogue is logged and changes nothing.
    bool Init4Dev();
    bool InitGameCfg(std::string_view strJson);
    void UpdateGameShowOrder();
    // Moves the game that the install link advertised to the front.
    std::vector<GameName> FormateGameOrderFromImportAd(std::vector<GameName> arrGameOrder);

    const GameCfg& cfgGame() const { return _cfgGame; }
    const std::vector<GameName>& arrGameShowOrder() const { return _arrGameShowOrder; }
    // The show order with each game's extension right after it.
    const std::vector<GameName>& lstGames() const { return _lstGames; }

    // What the catalogue does not have is logged and reads as a game without modes, or a mode without stages.
    const GameBrief& GetGameBrief(GameName name) const;
    const LevelInfo& GetLevelInfo(GameMode mode, GameName name) const;
    bool HasNextMode(GameMode mode, GameName name) const;

    int GetPassStageNum(GameName game, GameMode mode) const;
    // Only a forced save lowers the count.
    void SavePassStageNum(GameName game, GameMode mode, int passStage, bool forceSave);
    void SavePassStageNum(int passStage);
    int FetchPassCount(GameName name) const;
    int FetchPassCount() const;
    int FetchPassModeCount(GameName name) const;
    void ClearAllPassStageNum();

    // How many of the mode's stages are open: none, the free ones, or all. Both getters save what they work out.
    int GetUnlockCount(GameName gameName, GameMode gameMode);
    void SaveUnlockCount(GameName gameName, GameMode gameMode, int unlockCount, bool saveToRemote = true);
    UnlockState GetUnlockState(GameName gameName);
    void SaveUnlockState(GameName gameName, UnlockState unlockState);
    bool IsUnlocked(GameName gameName) { return GetUnlockState(gameName) == UnlockState::UNLOCK; }

    // Games that the player's level has opened and that are still to be announced, oldest first.
    std::vector<GameName> GetGameOpenNotices() const;
    void SaveGameOpenNotices(const std::vector<GameName>& games);

    // The last game, and in each game the last mode, whose list or stage was entered.
    GameName GetLastGame() const;
    void SaveLastGame(GameName name);
    GameMode GetLastMode(GameName name) const;
    void SaveLastMode(GameMode mode, GameName name);

    // The last stage started.
    GameName GetLastPlayGame() const;
    void SaveLastPlayGame(GameName name);
    GameMode GetLastPlayMode() const;
    void SaveLastPlayMode(GameMode mode);
    int GetLastPlayStage() const;
    void SaveLastPlayStage(int stage);
    bool IsLastPlayComplete() const;
    void SetLastPlayComplete(bool value);

    // Animations that the mode list still has to play.
    GameName waitingToPlayUnlockGame = GameName::DEF;
    GameMode waitingToPlayUnlockMode = GameMode::DEF;
    GameName waitingToPlayAllPassGame = GameName::DEF;
    GameMode waitingToPlayAllPassMode = GameMode::DEF;

private:
    GameCfg _cfgGame;
    std::vector<GameName> _arrGameShowOrder;
    std::vector<GameName> _lstGames;
};

} // namespace mirvel
