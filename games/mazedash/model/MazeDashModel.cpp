/*
 * Sets up and clears the one board that play and the editor share. Load checks a stage, stores it
 * and calls Init, which derives the players, items and counters from levelData; code that sets
 * levelData directly has to call Init itself to get a matching board.
 */
#include "games/mazedash/model/MazeDashModel.h"

namespace mirvel::mazedash {

MazeDashModel& MazeDashModel::inst() {
    static MazeDashModel model;
    return model;
}

Result<> MazeDashModel::Load(MazeDashLevelData stage) {
    if (Result<> playable = stage.CheckPlayable(configData); !playable)
        return playable;
    levelData = std::move(stage);
    Init();
    return {};
}

void MazeDashModel::Init() {
    mode = levelData.mode;
    level = levelData.level;

    lstPlayerModel.clear();
    for (const auto& [start] : levelData.lstPlayerData)
        lstPlayerModel.push_back({.lstPlayerBody = {start}, .lstDirection = {MazeDashDirection::RIGHT}});

    // Starts below zero because the players' first cells are filled already: 8 fillable cells and
    // 1 player leave -1 + 8 = 7.
    needFillCount = -static_cast<int>(lstPlayerModel.size());
    for (int cell = 0; cell < levelData.cellCount(); ++cell)
        needFillCount += levelData.IsFillable(cell, configData);

    lstItem.clear();
    for (const auto& [cell, item] : levelData.dicItemData)
        lstItem.push_back(cell);
    lstPassedTransfer.clear();
    lstPassedTransferDirection.clear();

    // A copy, so the stage keeps its whole answer for the next Init.
    staAnswer = levelData.staAnswer;
    standardOperationCount = 0;
    tipStepCount = 0;
    guideStep = 0;
}

// The counters keep their values until the next Init.
void MazeDashModel::Dispose() {
    lstPlayerModel.clear();
    lstPlayerModelTemp.clear();
    lstItem.clear();
    lstItemTemp.clear();
    lstPassedTransfer.clear();
    lstPassedTransferTemp.clear();
    lstPassedTransferDirection.clear();
    lstPassedTransferDirectionTemp.clear();
    staAnswer.clear();
    staAnswerTemp.clear();
    ModelBase::Dispose();
}

} // namespace mirvel::mazedash
