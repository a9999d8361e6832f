#pragma once

#include <optional>

#include "games/mazedash/model/MazeDashPlayerModel.h"

namespace mirvel::mazedash {

struct NextPos {
    int pos = 0;
    bool outRange = false; // Off the board or blocked.
};

// What an item did to a player.
struct ItemUse {
    bool hasStopItem = false;
    bool dirChange = false;
    std::optional<int> transferPos;
    bool isValidUse = false; // It did something other than stop.
};

// The rules of the swipe maze. The stage and the configuration are those of MazeDashModel::inst(); the players
// and the cells that hold an item are passed in, so that the same rules plan on copies and play on the live board.
class MazeDashModelTool {
public:
    static NextPos GetNextPos(MazeDashDirection direction, int currPos);
    static MazeDashDirection GetReverseDirection(MazeDashDirection direction);

    // Applies the effects that the item at `pos`, if it is still there, has for this trigger.
    static ItemUse UseItemHandle(MazeDashPlayerModel& modelPlayer, std::vector<int>& lstItem, int pos,
                                 MazeDashItemTriggerCondition triggerCondition);

    // Plans one swipe: each player in turn dashes to its end. True when anything moved or was used.
    static bool AchievePlayerMoveInfo(MazeDashDirection direction, MazeDashPlayers& lstPlayerModel,
                                      std::vector<int>& lstItem);

    static bool IsGameEnd();

    // Save and restore the board that a hint returns to.
    static void BackUpModel();
    static void ResetModel();

    // Searches depth first from the model's board and stores the first answer found in its stage.
    // False, with the answer emptied, when there is none or the search has tried a second's worth of swipes.
    static bool AchieveAnsterStep();
    // The search below one swipe. On success the stage's answer holds the swipes that follow it.
    static bool TryAchievePlayerMoveInfo(MazeDashDirection direction, const MazeDashPlayers& lstPlayerModel,
                                         const std::vector<int>& lstItem);
};

} // namespace mirvel::mazedash
