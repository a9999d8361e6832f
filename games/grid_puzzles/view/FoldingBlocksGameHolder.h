#pragma once

#include "engine/tween/Tween.h"
#include "games/grid_puzzles/view/BlockBoard.h"

namespace mirvel {
class Animator;
class GuideFinger;
} // namespace mirvel

namespace mirvel::grid_puzzles {

// Plays the folding game on the board behind the window: it turns swipes into folds and animates them.
// The model changes when a turn begins, and the win is declared when it ends. Only one turn runs at a time;
// whatever comes next finishes it first, and gives way if that wins the stage.
class FoldingBlocksGameHolder : public Behaviour {
public:
    static constexpr float GUIDE_FINGER_Z = -1;

    // Each is false when it came too late: the stage is won, and nothing was done.
    bool GameUndo();
    bool GameReset();
    bool GameTip();

    void TryFoldBlocks(int foldColor, Direction foldDirection);

    // In pixels with y up.
    void OnTouchBegin(Vec2 touchPosition);
    void OnTouchMove(Vec2 touchPosition);
    void OnTouchEnd();

    // The desktop has nothing to vibrate.
    void Vibrate() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int NO_COLOR = -1;

    using Blocks = std::vector<Weak<Slab>>;

    static Vec3 GetRotateAxis(Direction foldDirection);
    // The line of the fold that made this range.
    Hinge HingeOf(const BlocksRange& foldedRange, Direction foldDirection) const;
    // `degreesAt` gives the blocks' angle for the eased progress.
    void StartTurn(const Blocks& blocks, Hinge hinge, Ease ease, float (*degreesAt)(float), Action onComplete);
    // False when the stage is won.
    bool FinishTurn();
    void OnFoldLanded();
    void CheckComplete();

    void ShowCantFoldEffect(int foldColor, Direction foldDirection);
    void ShowResetEffect();
    void ShowCompleteEffect();
    void RefreshGuide();
    void ShowGuide(const FoldingBlocksGuideData& step);

    FoldingBlocksGameModel& _modelFBGame = FoldingBlocksGameModel::inst();
    Weak<BlockBoard> _board;
    Weak<Animator> _holderAnimator;
    Weak<GuideFinger> _guideFinger;
    int _selectColor = NO_COLOR;
    Vec2 _touchBeginPos{};
    Tween _blocksRotateTweener;
    Tween _resetPulse;
    Sequence _guideSequence;
};

} // namespace mirvel::grid_puzzles
