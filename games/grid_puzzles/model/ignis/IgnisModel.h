#pragma once

#include "framework/messaging/ModelBase.h"
#include "games/grid_puzzles/model/PlayTypes.h"
#include "games/grid_puzzles/model/ignis/IgnisLevelData.h"

namespace mirvel::grid_puzzles {

enum class IgnisEvent { FIRE_COUNT_UPDATE, GAME_STATE_UPDATE, TIP_STATE_UPDATE };

enum class TipState { NONE, CONTROLLER_TIP, BURN_TIP };

// The state of a play of the fire game. The theme and the period carry over from stage to stage.
class IgnisModel : public ModelBase {
public:
    static IgnisModel& inst();

    // Starts `levelData`. A reset also restarts a hint that is showing, and works out the period.
    void Init(bool isReset);
    // Always to another theme.
    void RandomColor();
    // The time in which every moving shape has gone there and back a whole number of times.
    void CalculateCommonPeriod();

    int numberOfFires() const { return _numberOfFires; }
    void SetNumberOfFires(int count);
    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    TipState tipState() const { return _tipState; }
    void SetTipState(TipState state);

    IgnisLevelData levelData;
    int color = -1;                   // An index into IgnisDefine::LST_COLOR, once one has been drawn.
    float commonPeriodDuration = 100; // Seconds.
    float startBurnTime = -1;

private:
    int _numberOfFires = 0;
    GameState _gameState = GameState::READY;
    TipState _tipState = TipState::NONE;
};

} // namespace mirvel::grid_puzzles
