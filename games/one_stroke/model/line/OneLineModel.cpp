/*
 * Keeps one stage, the stroke on it and the hint count in step. Changes to the count go through
 * SetTipCount, which raises the stroke's guidedCount and then reports the previous value.
 * InitStageData replaces the data before it rebuilds the stroke, which takes its links from that
 * data when constructed.
 */
#include "games/one_stroke/model/line/OneLineModel.h"

namespace mirvel::one_stroke {

OneLineModel& OneLineModel::inst() {
    static OneLineModel model;
    return model;
}

void OneLineModel::InitStageData(PathData data) {
    _pathData = std::move(data);
    _stroke.emplace(_pathData);
    oldTipCount = 0;
    SetTipCount(0);
}

void OneLineModel::ForceAnswer() {
    _stroke->guidedCount = std::numeric_limits<int>::max();
}

void OneLineModel::SetTipCount(int count) {
    const int previous = std::exchange(_tipCount, count);
    // It never shrinks here, so the maximum set by ForceAnswer outlasts later hints.
    _stroke->guidedCount = std::max(_stroke->guidedCount, count);
    SendEvent(OneLineEvent::TIP_COUNT_UPDATE, previous);
}

bool OneLineModel::AddTipHandle() {
    const std::vector<int>& answer = _pathData.lstResultPath;
    if (_tipCount >= std::ssize(answer))
        return false;
    oldTipCount = _stroke->GetOldTipCount();
    // With 5 points drawn right and 3 unlocked, the new count is 5 + 3 = 8.
    if (const std::vector<int>& drawn = _stroke->lstPassIndex(); !drawn.empty() && drawn.front() == answer.front())
        SetTipCount(std::max(oldTipCount, _tipCount) + OneLineDefine::TIP_ADD_NUM);
    else
        AddTip();
    return true;
}

int OneLineModel::NextTipStep() const {
    // A chosen start already counts as step 1, though tipPointIndex stays 0 until a link is
    // passed.
    const int reached = std::max(_stroke->tipPointIndex(), _stroke->beginPtIndex() == NO_POINT ? 0 : 1);
    return reached < _tipCount ? reached + 1 : -1;
}

} // namespace mirvel::one_stroke
