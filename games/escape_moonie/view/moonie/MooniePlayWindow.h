#pragma once

#include <optional>

#include "engine/loop/Routine.h"
#include "games/escape_moonie/model/moonie/MoonieModel.h"
#include "games/escape_moonie/view/moonie/FingerGuide.h"
#include "games/escape_moonie/view/moonie/LatticeView.h"
#include "lobby/play/PlayWindow.h"
#include "ui/toolkit/motion/SwipeGesture.h"

namespace mirvel::moonie {

// The play screen of the slide-and-paint game. It owns the board in play, turns swipes into slides, and for a hint
// resets the board and replays the stored answer five slides further than the hint before.
class MooniePlayWindow : public PlayWindow {
public:
    const MoonieBoard& board() const { return _board; }
    // While a slide, a reset or a hint runs, and after the win, input is ignored.
    bool isBusy() const { return _activity != Activity::Idle; }

protected:
    void OnInit() override;
    void OnClickReset() override;
    void OnClickUndo() override;
    bool OnClickTip() override;
    void OnClickHome() override;
    void OnBackMenuClick() override {} // The way back is in the top bar.
    virtual void ShowFinishEffect();

private:
    enum class Activity { Idle, Sliding, Resetting, Hinting, Complete };

    void InitView();
    void InitControl();

    void OnSwipeGestureMove();
    void OnSwipeGestureEnd();
    void OnSwipeGestureAction();
    void TrySlide(MoveDirection direction);
    Routine StartMove(MoveDirection direction);
    void StepOn(IVec2 cell);
    void StopAnim(MoveDirection direction);
    void EndMove();

    void PlayAgainAnim(Activity reason);
    void ResetSmallCallBack();
    void ResetMaxCallBack();
    Routine AgainInit();
    Routine HintDataFindPath();
    Routine PaintAllRows();
    void SaveFoundPath();

    const MoonieLevelData _level = MoonieModel::inst().levelData;
    MoonieBoard _board{_level.levelData};
    UI::Moonie::UIMooniePlayFrame* _frmMooniePlay = nullptr;
    std::optional<LatticeView> _view;
    std::optional<FingerGuide> _guide;
    Activity _activity = Activity::Idle;

    std::optional<SwipeGesture> _swipeGesture;
    Vec2 _swipeTravel{};  // Since the press.
    Vec2 _vecFinglePos{}; // That travel when the last slide ended: the next is measured from there.

    size_t _hintedSteps = 0; // How far along the answer the hints have come.
    int _resetNum = 0;
    int _stepNoNum = 0; // Hints that painted nothing.
};

} // namespace mirvel::moonie
