#pragma once

#include "framework/messaging/ModelBase.h"
#include "games/one_stroke/model/line/Stroke.h"

namespace mirvel::one_stroke {

// TIP_COUNT_UPDATE carries the count from before the change, as an int.
enum class OneLineEvent { TIP_COUNT_UPDATE };

// The stage in play, the player's stroke on it, and how much of the answer hints have unlocked.
class OneLineModel : public ModelBase {
public:
    static OneLineModel& inst();

    void InitStageData(PathData data);
    void ClearStageData() { InitStageData({}); }

    const PathData& pathData() const { return _pathData; }
    Stroke& stroke() { return *_stroke; }

    // The tutorial: the whole stroke must follow the answer.
    void ForceAnswer();

    // Points of the answer, not hints. It may run past the answer's end.
    int tipCount() const { return _tipCount; }
    void SetTipCount(int count);
    void AddTip() { SetTipCount(_tipCount + OneLineDefine::TIP_ADD_NUM); }
    // Unlocks three points beyond what is unlocked or already drawn right. False when none is left to unlock.
    bool AddTipHandle();
    // The step of the answer, from 1, that the player should reach next; -1 beyond what hints have unlocked.
    int NextTipStep() const;

    // How many points of the answer are drawn again after a hint or a reset.
    int oldTipCount = 0;

private:
    PathData _pathData;
    std::optional<Stroke> _stroke{_pathData};
    int _tipCount = 0;
};

} // namespace mirvel::one_stroke
