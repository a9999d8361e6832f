#pragma once

#include "framework/messaging/ModelBase.h"
#include "games/mazedash/model/MazeDashPlayerModel.h"
#include "games/mazedash/model/data/MazeDashLevelData.h"

namespace mirvel::mazedash {

// Owns the configuration, the stage and the state of its board. MazeDashModelTool holds the rules that change it
// and MazeDashPlayTool the course of a swipe and a hint.
class MazeDashModel : public ModelBase {
public:
    static MazeDashModel& inst();

    // Takes the stage and sets up its board, or changes nothing when it cannot be played with `configData`.
    Result<> Load(MazeDashLevelData stage);

    // Sets up the board from `levelData`, whose items must agree with `configData`.
    void Init();
    // Drops the board and its backup. The stage and the configuration stay, for a restart.
    void Dispose() override;

    MazeDashConfigData configData;
    MazeDashLevelData levelData;
    int mode = 0;
    int level = 0;

    MazeDashPlayers lstPlayerModel;
    std::vector<int> lstItem; // The cells that still hold an item, in the stage's order.
    int needFillCount = 0;
    std::vector<int> lstPassedTransfer; // In pairs: entry, destination.
    std::vector<MazeDashDirection> lstPassedTransferDirection;
    MazeDashAnswer staAnswer; // What is left of the stored answer.

    int standardOperationCount = 0; // Swipes that followed the stored answer.
    int tipStepCount = 0;           // Swipes that the running hint has still to play.
    int guideStep = 0;

    // The board that a hint returns to.
    MazeDashPlayers lstPlayerModelTemp;
    std::vector<int> lstItemTemp;
    int needFillCountTemp = 0;
    std::vector<int> lstPassedTransferTemp;
    std::vector<MazeDashDirection> lstPassedTransferDirectionTemp;
    MazeDashAnswer staAnswerTemp;
};

} // namespace mirvel::mazedash
