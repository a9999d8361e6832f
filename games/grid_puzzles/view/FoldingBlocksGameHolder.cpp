/*
 * Runs the folding game on screen: a touch picks a colour, a long enough swipe folds it, and undo,
 * reset and hint come in through the Game methods. The model changes at once and the blocks turn
 * afterwards, so a turn's completion still has work to do, such as putting blocks away or checking
 * for the win. That is why every change calls FinishTurn first, and why one tweener is enough for
 * all turns. Tweens belong to this object and end when it is disabled.
 */
#include "games/grid_puzzles/view/FoldingBlocksGameHolder.h"

#include "engine/core/Random.h"
#include "engine/scene/Animator.h"
#include "framework/scene/GlobalAssets.h"
#include "framework/scene/InputManager.h"
#include "framework/screen/CameraManager.h"
#include "framework/sound/SoundTool.h"
#include "games/grid_puzzles/view/FoldingBlocksAssets.h"
#include "games/grid_puzzles/view/FoldingBlocksDefine.h"
#include "ui/common/effects/GuideFinger.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr float REFUSED_SWING_DEGREES = 120;
constexpr float WAVE_STEP_SECONDS = 0.05f;
constexpr float WAVE_RISE_SECONDS = 0.1f;
constexpr float WAVE_HEIGHT = 0.2f;
constexpr float GUIDE_BEAT_SECONDS = 0.5f; // Press, swipe and release take one each.

// A new block starts face down on its source, half a turn before its own cell.
float FoldDegrees(float progress) {
    // New blocks stand on their final cells, and the angle swings them back over the fold line:
    // -180 at the start, -90 halfway, 0 when landed.
    return -180 * (1 - progress);
}

float UndoDegrees(float progress) {
    // The fold played backwards: the blocks end face down on their source, where they can vanish
    // unnoticed.
    return -180 * progress;
}

float RefusedDegrees(float progress) {
    // Goes out and back: 0 at the start, 60 at a quarter, 120 at half and 0 again at the end.
    return REFUSED_SWING_DEGREES * (1 - std::abs(2 * progress - 1));
}

// Ties go horizontal.
Direction SwipeDirection(Vec2 swipe) {
    // The longer axis alone must reach the distance: (20, 20) is still no swipe, though its length
    // is 28, while (30, -30) goes right.
    if (std::max(std::abs(swipe.x), std::abs(swipe.y)) < FoldingBlocksDefine::SWIPE_RESPONSE_DISTANCE)
        return Direction::NONE;
    if (std::abs(swipe.x) >= std::abs(swipe.y))
        return swipe.x > 0 ? Direction::RIGHT : Direction::LEFT;
    return swipe.y > 0 ? Direction::UP : Direction::DOWN;
}

} // namespace

void FoldingBlocksGameHolder::OnCreate() {
    _board = &object().Add<BlockBoard>(_modelFBGame);
    _holderAnimator = object().Get<Animator>();
    RefreshGuide();
}

void FoldingBlocksGameHolder::OnEnable() {
    InputManager& input = InputManager::inst();
    input.onTouchBegin.Add({this, &FoldingBlocksGameHolder::OnTouchBegin});
    input.onTouchMove.Add({this, &FoldingBlocksGameHolder::OnTouchMove});
    input.onTouchEnd.Add({this, &FoldingBlocksGameHolder::OnTouchEnd});
}

// By the end of this frame the model may hold another stage, which no fold of this one must judge.
void FoldingBlocksGameHolder::OnDisable() {
    InputManager& input = InputManager::inst();
    for (Signal<Vec2>* touch : {&input.onTouchBegin, &input.onTouchMove, &input.onTouchEnd})
        touch->RemoveOwner(this);
    Tween::KillAll(this);
}

void FoldingBlocksGameHolder::OnTouchBegin(Vec2 touchPosition) {
    // Touches count y upwards, as SwipeDirection expects, so it is flipped for the lookup among
    // the layers.
    const bool isOnUI = Layer::At(Screen::FlipY(touchPosition)) != nullptr;
    if (isOnUI || _modelFBGame.gameState() == GameState::COMPLETE)
        return;
    const Vec2 world = CameraManager::inst->mainCamera->ScreenToWorld(touchPosition);
    // CellAt may name a hole or a cell off the board, so the null test must come before the colour
    // is read.
    const FoldingBlocksGridModel* grid = _modelFBGame.GridAt(_board->CellAt(world));
    if (!grid || grid->color == FoldingBlocksGridModel::EMPTY || _modelFBGame.lstIsTipColor[grid->color])
        return;
    // A pending tutorial step admits its own colour only; TryFoldBlocks checks the direction.
    if (const auto* step = _modelFBGame.PendingGuideStep(); step && step->guideColor != grid->color)
        return;
    _touchBeginPos = touchPosition;
    _selectColor = grid->color;
}

void FoldingBlocksGameHolder::OnTouchMove(Vec2 touchPosition) {
    // Without a selection the start position is only a reset value, so this direction counts only
    // together with the colour test.
    const Direction direction = SwipeDirection(touchPosition - _touchBeginPos);
    if (_selectColor == NO_COLOR || direction == Direction::NONE)
        return;
    TryFoldBlocks(_selectColor, direction);
    // Drops the selection after one attempt, accepted or refused, so a long swipe cannot fold
    // twice.
    OnTouchEnd();
}

void FoldingBlocksGameHolder::OnTouchEnd() {
    _selectColor = NO_COLOR;
    _touchBeginPos = {};
}

void FoldingBlocksGameHolder::TryFoldBlocks(int foldColor, Direction foldDirection) {
    if (const auto* step = _modelFBGame.PendingGuideStep(); step && step->guideDirection != foldDirection)
        return;
    // An undo that is still turning removes its cells' blocks when it completes. Left until later,
    // that would take away blocks this fold had just put into the same cells. The last fold may
    // also win the game here.
    if (!FinishTurn())
        return;
    Cells added;
    if (!_modelFBGame.CanFoldBlocks(foldColor, foldDirection, added))
        return ShowCantFoldEffect(foldColor, foldDirection);
    // Must precede HingeOf below, which needs the range as it is after the fold.
    _modelFBGame.FoldBlocks(foldColor, foldDirection, added);

    Blocks blocks;
    for (const Cell cell : added)
        blocks.push_back(&_board->AddBlock(cell, foldColor));
    StartTurn(blocks, HingeOf(_modelFBGame.lstBlocksRange[foldColor], foldDirection), Ease::QuadInOut, &FoldDegrees,
              {this, &FoldingBlocksGameHolder::OnFoldLanded});
    SoundTool::inst().PlaySoundEffect(FoldingBlocksAssets::inst->foldSound);
    RefreshGuide();
}

void FoldingBlocksGameHolder::OnFoldLanded() {
    // The win is checked only on landing, so the closing wave starts from blocks at rest.
    _holderAnimator->Play(FoldingBlocksAssets::SHAKE);
    CheckComplete();
}

void FoldingBlocksGameHolder::ShowCantFoldEffect(int foldColor, Direction foldDirection) {
    Blocks copies;
    // Copies do the swinging, so the real blocks and their slots on the board stay untouched.
    for (const Cell cell : _modelFBGame.CellsOf(foldColor))
        copies.push_back(&_board->GetBlockFromPool(cell, foldColor));
    const auto putAway = [this, copies] {
        for (const Weak<Slab>& copy : copies)
            _board->StoreBlockToPool(*copy);
    };
    // The model refused the fold and kept its range, so the doubled one is worked out here to find
    // the same fold line.
    const BlocksRange wished = _modelFBGame.lstBlocksRange[foldColor].Doubled(foldDirection);
    StartTurn(copies, HingeOf(wished, foldDirection), Ease::QuadOut, &RefusedDegrees, {this, putAway});
    SoundTool::inst().PlaySoundEffect(FoldingBlocksAssets::inst->refuseSound);
}

bool FoldingBlocksGameHolder::GameUndo() {
    if (!FinishTurn())
        return false;
    Cells removed;
    BlocksRange oldBlocksRange;
    const FoldingBlocksOperationModel operation = _modelFBGame.Undo(removed, oldBlocksRange);

    Blocks blocks;
    // The model has dropped these cells already, but their blocks stay on the board until the turn
    // back ends.
    for (const Cell cell : removed)
        blocks.push_back(_board->BlockAt(cell));
    const auto putAway = [this, removed] {
        for (const Cell cell : removed)
            _board->RemoveBlock(cell);
    };
    // Takes the range from before the undo, since the fold line is the centre of the larger range.
    StartTurn(blocks, HingeOf(oldBlocksRange, operation.operationDirection), Ease::QuadOut, &UndoDegrees,
              {this, putAway});
    SoundTool::inst().PlaySoundEffect(FoldingBlocksAssets::inst->undoSound);
    RefreshGuide();
    return true;
}

bool FoldingBlocksGameHolder::GameReset() {
    if (!FinishTurn())
        return false;
    _modelFBGame.Reset();
    _board->RefreshAllGrid();
    ShowResetEffect();
    RefreshGuide();
    return true;
}

bool FoldingBlocksGameHolder::GameTip() {
    if (!FinishTurn())
        return false;
    _modelFBGame.Tip();
    _board->RefreshAllGrid();
    RefreshGuide();
    // Nothing turns after a hint, so the win is checked at once, but after the refresh, because
    // the wave needs a block in each coloured cell.
    CheckComplete();
    return true;
}

void FoldingBlocksGameHolder::CheckComplete() {
    if (!_modelFBGame.CheckGameComplete())
        return;
    // From here on new touches are ignored and FinishTurn returns false, which blocks undo, reset
    // and hints.
    _modelFBGame.SetGameState(GameState::COMPLETE);
    ShowCompleteEffect();
}

Vec3 FoldingBlocksGameHolder::GetRotateAxis(Direction foldDirection) {
    const IVec2 step = StepOf(foldDirection);
    // The axis lies in the board's plane, square to the fold: right (1, 0) gives (0, -1, 0), up
    // (0, 1) gives (1, 0, 0).
    return {step.y, -step.x, 0};
}

Hinge FoldingBlocksGameHolder::HingeOf(const BlocksRange& foldedRange, Direction foldDirection) const {
    // The centre of the doubled range lies on the line between old and new cells: columns 0 to 1
    // folded right become 0 to 3, whose centre 1.5 is midway between columns 1 and 2.
    return {_board->PositionOf(foldedRange.center()), GetRotateAxis(foldDirection)};
}

void FoldingBlocksGameHolder::StartTurn(const Blocks& blocks, Hinge hinge, Ease ease, float (*degreesAt)(float),
                                        Action onComplete) {
    // Captures by value, because the tween outlives this call and its arguments.
    const auto pose = [=](float progress) {
        for (const Weak<Slab>& block : blocks)
            block->hinge = {hinge.pivot, hinge.axis, degreesAt(progress)};
    };
    // Sets the first angle at once; otherwise new blocks could show flat on their cells before the
    // tween's first step.
    pose(0);
    _blocksRotateTweener =
        Tween::Progress(this, {.seconds = FoldingBlocksDefine::ROTATE_TWEEN_TIME, .ease = ease}, pose)
            .OnComplete(std::move(onComplete));
}

bool FoldingBlocksGameHolder::FinishTurn() {
    // Completing comes before the state is read, because a landing fold may complete the game.
    _blocksRotateTweener.Complete();
    return _modelFBGame.gameState() != GameState::COMPLETE;
}

void FoldingBlocksGameHolder::ShowResetEffect() {
    // Two pulses would both write the scale. The new one runs from 1 to 0 and back, so it ends at
    // full size even after a cut.
    _resetPulse.Kill();
    _resetPulse =
        Tween::Value(this, 1.0f, 0, {.seconds = FoldingBlocksDefine::RESET_TWEEN_TIME, .loops = 2, .yoyo = true},
                     [this](float scale) { object().localScale = Vec2(scale); });
}

void FoldingBlocksGameHolder::ShowCompleteEffect() {
    const int topRow = _modelFBGame.levelData.height - 1;
    for (int color = 0; color < _modelFBGame.levelData.colorCount(); ++color) {
        for (const Cell cell : _modelFBGame.CellsOf(color)) {
            const Weak<Slab> block = _board->BlockAt(cell);
            const float rest = _board->PositionOf(cell).y;
            // The wave runs from the top left to the bottom right: on a board of 4 by 5, cell (0,
            // 4) starts at once and cell (3, 0) after 7 steps, or 0.35 seconds.
            const float delay = (cell.x + topRow - cell.y) * WAVE_STEP_SECONDS;
            Tween::Value(this, rest, rest + WAVE_HEIGHT,
                         {.seconds = WAVE_RISE_SECONDS, .delay = delay, .loops = 2, .yoyo = true},
                         [block](float y) { block->object().localPosition.y = y; });
        }
    }
}

void FoldingBlocksGameHolder::RefreshGuide() {
    // The old sequence would go on moving the finger along the previous step's path.
    _guideSequence.Kill();
    if (const FoldingBlocksGuideData* step = _modelFBGame.PendingGuideStep())
        ShowGuide(*step);
    else if (_guideFinger)
        _guideFinger->object().SetActive(false);
}

void FoldingBlocksGameHolder::ShowGuide(const FoldingBlocksGuideData& step) {
    if (!_guideFinger) {
        _guideFinger = GlobalAssets::inst->guideFinger->Instantiate(&object()).Get<GuideFinger>();
        _guideFinger->object().layer = object().layer;
        _guideFinger->sortingOrder = RoundToInt(-GUIDE_FINGER_Z);
    }
    const Cells cells = _modelFBGame.CellsOf(step.guideColor);
    // Any cell of the colour will do, since a swipe may start on each of them.
    const Vec2 start = _board->PositionOf(Random::inst().Pick(cells));
    const Vec2 end = start + Vec2(StepOf(step.guideDirection)) * _board->gridSize();
    const auto moveTo = [this](Vec2 position) { _guideFinger->object().localPosition = position; };
    const auto press = [this, moveTo, start] {
        // Each loop leaves the finger at the end of the swipe, so the press brings it back first.
        moveTo(start);
        _guideFinger->frame()->tClick->Play();
    };
    _guideFinger->object().SetActive(true);
    moveTo(start);
    _guideSequence = Sequence(this, {.loops = ENDLESS});
    _guideSequence.AppendCallback({this, press})
        .AppendInterval(GUIDE_BEAT_SECONDS)
        .Append(Tween::Value(this, start, end, {.seconds = GUIDE_BEAT_SECONDS}, moveTo))
        .AppendCallback({this, [this] { _guideFinger->frame()->tClick1->Play(); }})
        .AppendInterval(GUIDE_BEAT_SECONDS);
}

} // namespace mirvel::grid_puzzles
