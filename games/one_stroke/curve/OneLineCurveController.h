#pragma once

#include "games/one_stroke/model/curve/OneLineCurveModel.h"

namespace mirvel::one_stroke {

// The actions on the model that must also reach the play record. The window owns it.
class OneLineCurveController {
public:
    void GameStartHandle();
    void GameCompleteHandle();
    void GameUndoHandle();
    void GameResetHandle();
    void GameTipHandle() { _modelOneLineCurve.Tip(); }

private:
    static void AddRouletteTryCount();

    OneLineCurveModel& _modelOneLineCurve = OneLineCurveModel::inst();
};

} // namespace mirvel::one_stroke
