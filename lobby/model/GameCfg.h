#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "framework/game/GameName.h"

// The catalogue: which games exist, their modes, and what they cost and earn.
namespace mirvel {

enum class BrainType;

// One mode of a game.
struct LevelInfo {
    GameMode mode = GameMode::EASY;
    int stageNum = 0;
    std::string name;
    int unlockCoin = 0; // 0: open without a purchase.
    int freeUnlock = 0; // Stages that a video opens before the mode is bought.
};

struct GameBrief {
    std::string strName;
    GameName name{};
    GameName extendGame{};         // The game itself when it has no extension.
    GameName recommendGame{};      // The game itself when it recommends none.
    int recommendNeedLevel = 0;    // Recommends once exactly this many stages are passed...
    int recommendGameLevelMax = 0; // ...while the other game has fewer than this.
    int totalNum = 0;
    std::vector<LevelInfo> arrInfos; // By mode.
    int expPerLevel = 0;
    int unlockLevel = 0; // The player level that opens the game.
    int unlockCoin = 0;  // The price of opening it earlier.
    BrainType brainType{};
    std::vector<std::string> arrAdLinks;

    bool HasExtension() const { return extendGame != name; }
    // Whether the game is this one or its extension, which share a tile.
    bool Covers(GameName game) const { return game == name || game == extendGame; }
};

inline bool SortGameBrief(const GameBrief& first, const GameBrief& second) {
    return first.name < second.name;
}

struct GameCfg {
    static constexpr std::string_view DEFAULT_ORDER = "default";

    // The briefs come back sorted, so that each stands at the index of its game, and with their totals computed.
    static Result<GameCfg> Parse(std::string_view text);

    std::vector<GameBrief> arrGameBrief;                               // Index 0 is a placeholder.
    std::map<std::string, std::vector<int>, std::less<>> dicGameOrder; // By language code.
    std::vector<std::string> wastelandThemeAdLinkList;
};

} // namespace mirvel
