#pragma once

#include "UI/OneLine/OneLinePoint.h"
#include "framework/effects/GraphWrapper.h"
#include "games/one_stroke/model/line/OneLineDefine.h"

namespace mirvel::UI::OneLine {

class UITipEffect;

// One point of the board, with its effects and the numbers that hints have written on it.
// Steps of the answer count from 1. A point that the answer visits often shows its revealed steps in turn.
class UIOneLinePoint : public UIOneLinePointFields {
public:
    static constexpr float RADIUS = 43;

    void Dispose() override;

    void InitPosData(int index, Vec3 ptPos, one_stroke::PointType pointType);
    void SetFirstPoint(bool isBeginPoint);

    // Reveals one of its steps.
    void ActiveTip(int curStep);
    void SwapTip();
    // Pulses while that step is one of its own.
    void UpdateTipState(int stepForTip);

    void ShowHitEffect();
    void ShowFinishEffect();

    int ptIndex = one_stroke::NO_POINT;
    Vec3 unitPos{};

protected:
    void ConstructFromXML() override;

private:
    void InitTipStep();
    void SetTipStep(int tipStep);
    void ShowTipEffect();
    void ShowNextTipEffect();
    void HideNextTipEffect();
    void OnHitComplete(const std::any& pointIndex);

    std::vector<int> _lstTipStep;
    int _maxTipStep = 0;
    int _activeCount = 0; // Steps revealed.
    int _curTipIndex = 0;
    UITipEffect* _nextTipEffect = nullptr;
    std::optional<GraphWrapper> _blowWrapper;
    std::optional<GraphWrapper> _finishWrapper;
};

} // namespace mirvel::UI::OneLine
