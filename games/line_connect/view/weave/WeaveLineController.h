#pragma once

#include "games/line_connect/model/weave/WeaveLineModel.h"

namespace mirvel::line_connect {

// What the screen may do to the model, together with the booking that goes with it. One per window.
class WeaveLineController {
public:
    explicit WeaveLineController(WeaveLineModel& model) : _model(model) {}

    void SelectLine(int lineIndex) { _model.SetSelectLineIndex(lineIndex); }
    void CancelSelectLine() { _model.SetSelectLineIndex(NO_LINE); }
    void SetWaitFixedPoint(int pointIndex) { _model.waitFixedPointIndex = pointIndex; }

    // The move must be allowed. It may win the stage.
    void AddLine(int lineGroup, int lineIndex, int addPoint);
    void AddLineFail();

    void GameStartHandle();
    void GameUndoHandle();
    void GameResetHandle();
    void GameTipHandle();

private:
    void GameCompleteHandle();

    WeaveLineModel& _model;
};

} // namespace mirvel::line_connect
