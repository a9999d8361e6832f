/*
 * Passes the player's actions to the model and books them with the play monitor or the roulette.
 */
#include "games/line_connect/view/weave/WeaveLineController.h"

#include "lobby/flow/GamePlayMonitor.h"
#include "progression/model/roulette/RouletteModel.h"

namespace mirvel::line_connect {

void WeaveLineController::AddLine(int lineGroup, int lineIndex, int addPoint) {
    _model.AddLine(lineGroup, lineIndex, addPoint);
    if (_model.CheckComplete())
        GameCompleteHandle();
}

void WeaveLineController::AddLineFail() {
    // A failed drag counts as a try, just as a reset does.
    RouletteModel::inst().AddTry();
}

void WeaveLineController::GameStartHandle() {
    GamePlayMonitor::GameStart();
}

void WeaveLineController::GameCompleteHandle() {
    // The model is marked as complete before the monitor is told.
    _model.SetIsComplete(true);
    GamePlayMonitor::CompleteGame();
}

void WeaveLineController::GameUndoHandle() {
    GamePlayMonitor::UndoOnce();
    _model.UndoOnce(true);
}

void WeaveLineController::GameResetHandle() {
    GamePlayMonitor::ResetOnce();
    // The colours are drawn before the reset, so that views repainting on its event find the new
    // ones. GameTipHandle keeps the same order.
    _model.RandomColorList();
    _model.Reset(true);
    RouletteModel::inst().AddTry();
}

void WeaveLineController::GameTipHandle() {
    _model.RandomColorList();
    _model.TipOnce();
}

} // namespace mirvel::line_connect
