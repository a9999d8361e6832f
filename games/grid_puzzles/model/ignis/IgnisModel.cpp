/*
 * Keeps the state of one play and tells listeners of changes: the setters store first and send
 * their event afterwards, so that a listener can read the new value. Init reads levelData, which
 * must be filled before the call.
 */
#include "games/grid_puzzles/model/ignis/IgnisModel.h"

#include "engine/core/Random.h"
#include "games/grid_puzzles/model/ignis/IgnisDefine.h"

namespace mirvel::grid_puzzles {

IgnisModel& IgnisModel::inst() {
    static IgnisModel model;
    return model;
}

void IgnisModel::Init(bool isReset) {
    RandomColor();
    SetNumberOfFires(levelData.numberOfFires);
    SetGameState(GameState::READY);
    if (isReset) {
        CalculateCommonPeriod();
        if (_tipState != TipState::NONE)
            SetTipState(levelData.shapeTransformControllers.empty() ? TipState::BURN_TIP : TipState::CONTROLLER_TIP);
    } else {
        SetTipState(TipState::NONE);
    }
    startBurnTime = -1;
}

// The draw is uneven: theme 0 is always followed by theme 1.
void IgnisModel::RandomColor() {
    // With theme 1 of 3 showing, the draw is 0 or 1, and 1 is moved on to 2.
    const int drawn = Random::inst().Range(0, color < 0 ? IgnisDefine::COLOR_COUNT : IgnisDefine::COLOR_COUNT - 1);
    color = drawn == color ? drawn + 1 : drawn;
}

void IgnisModel::CalculateCommonPeriod() {
    // A stage where nothing moves keeps the earlier period. The factor 2 covers the way back: 300
    // hundredths make 6 s.
    if (const Result<int> hundredths = levelData.CommonHundredths(); hundredths && *hundredths > 0)
        commonPeriodDuration = 2 * static_cast<float>(*hundredths) / 100;
}

void IgnisModel::SetNumberOfFires(int count) {
    _numberOfFires = count;
    SendEvent(IgnisEvent::FIRE_COUNT_UPDATE);
}

void IgnisModel::SetGameState(GameState state) {
    _gameState = state;
    SendEvent(IgnisEvent::GAME_STATE_UPDATE);
}

void IgnisModel::SetTipState(TipState state) {
    _tipState = state;
    SendEvent(IgnisEvent::TIP_STATE_UPDATE);
}

} // namespace mirvel::grid_puzzles
