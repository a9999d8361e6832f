/*
 * Carries out the window's actions on the curve model and reports them to the play monitor first;
 * an undo or a reset also adds a try to the roulette.
 */
#include "games/one_stroke/curve/OneLineCurveController.h"

#include "lobby/flow/GamePlayMonitor.h"
#include "progression/model/roulette/RouletteModel.h"

namespace mirvel::one_stroke {

void OneLineCurveController::GameStartHandle() {
    GamePlayMonitor::GameStart();
    _modelOneLineCurve.RandomMainColor();
}

void OneLineCurveController::GameCompleteHandle() {
    GamePlayMonitor::CompleteGame();
    _modelOneLineCurve.SetCurrStartPoint(NO_POINT);
}

void OneLineCurveController::GameUndoHandle() {
    GamePlayMonitor::UndoOnce();
    _modelOneLineCurve.Undo(true);
    AddRouletteTryCount();
}

void OneLineCurveController::GameResetHandle() {
    GamePlayMonitor::ResetOnce();
    // Picked before the reset, so that the points which the view flashes on the reset event have
    // the new colour.
    _modelOneLineCurve.RandomMainColor();
    _modelOneLineCurve.Reset(true);
    AddRouletteTryCount();
}

void OneLineCurveController::AddRouletteTryCount() {
    RouletteModel::inst().AddTry();
}

} // namespace mirvel::one_stroke
