#pragma once

#include "games/mazedash/model/data/MazeDashDefine.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel {
class SwipeGesture;
namespace UI::MazeDash {
class UIMazeDashFrame;
}
} // namespace mirvel

namespace mirvel::mazedash {

class MazeDashBoardView;

// The swipe maze's play screen. A swipe is planned at once and then shown cell by cell, at the pace that makes
// every dash last equally long. A hint plays the stored answer's next swipes the same way.
class MazeDashWindow : public PlayWindow {
public:
    MazeDashWindow();
    ~MazeDashWindow() override;

    // True while no player is dashing.
    bool AllMoveComplete() const;

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void OnSwipeGesture();
    void TryAutoInput();
    void InputHandle(MazeDashDirection direction);
    void ShowDash(size_t player);
    void EndSwipe(size_t lastPlayer);

    // After the model has gone back to an earlier board.
    void RefreshView();
    void RefreshGuide();
    void RefreshTipButton();
    void CheckFailGuide();

    UI::MazeDash::UIMazeDashFrame* _frmMazeDash = nullptr;
    std::unique_ptr<MazeDashBoardView> _board;
    std::unique_ptr<SwipeGesture> _swipeGesture;
    Transition* _currGuideTransition = nullptr;

    // For each dashing player, the cells it has earned and not yet moved.
    std::vector<std::optional<float>> _lstMoveDistance;
    MazeDashDirection _currOperation = MazeDashDirection::RIGHT;
    int _operationCount = 0;
};

} // namespace mirvel::mazedash
