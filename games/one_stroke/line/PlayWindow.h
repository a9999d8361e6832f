#pragma once

#include "engine/loop/Routine.h"
#include "games/one_stroke/model/line/OneLineModel.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::OneLine {
class UIPlayFrame;
}
namespace mirvel::UI::Common {
class UICommonGuideFrame;
}

namespace mirvel::one_stroke {

// The play screen of the stage in OneLineModel: it turns touches into steps of the stroke, and runs hints and guides.
class PlayWindow : public mirvel::PlayWindow {
public:
    // Both count from 1.
    PlayWindow(int level, int stage) : _level(level), _stage(stage) {}

    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnClickUndo() override;
    void OnClickReset() override;
    bool OnClickTip() override;
    void OnClickHome() override;

private:
    Stroke& stroke() const { return _oneLineModel.stroke(); }
    void InitPlayControl();

    void OnTouchBegin(UIEvent& touch);
    void OnTouchMove(UIEvent& touch);
    void OnTouchEnd();
    void FollowFinger(Vec2 finger);
    void UpdateBeginPos(int ptIndex);
    void TryPassPoint(int ptIndex);
    // For the points that the stroke has gained since it had `shownCount`.
    void ShowNewSteps(size_t shownCount);
    void ShowStroke();
    void PlayLinkSound(int steps);
    void Win();

    void ResetHandle();
    void CountWheelTry();

    void OnTipCountUpdate(const Payload& oldCount);
    Routine ShowTipIndex(int fromStep, int toStep);
    void RefreshTipPointColor();
    void OnPointMaxTipUpdate();
    void OnTipSwap();

    void CheckFingleGuide();
    void UpdateFingerGuide();
    void UpdateFingerTween(int tipBeginIndex, int tipEndIndex);

    const int _level;
    const int _stage;
    OneLineModel& _oneLineModel = OneLineModel::inst();
    UI::OneLine::UIPlayFrame* _frmPlay = nullptr;
    bool _isTouch = false;

    int _continuousLinkCount = 0;
    double _lastLinkTime = 0;
    uint32_t _timeIdSwapTip = 0;

    Weak<UI::Common::UICommonGuideFrame> _guideFinger; // Only in the tutorial.
    Tween _tweenFinger;
};

} // namespace mirvel::one_stroke
