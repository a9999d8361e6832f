/*
 * Runs the drag-and-drop play of a block stage. A touch selects a shape in the model, each move
 * searches a target cell for it, and the release either places it there or sends it back to the
 * tray. PlaceShape and SetShapeUnplace keep model and frames in step, so resets and hints go
 * through them too. On guide levels CheckGuide owns the target shadow and the pointing hand, and
 * the drag code leaves that shadow alone. The subclass has to fill the shape lists before anything
 * here can index them.
 */
#include "games/tangram_block/view/block/BlockWindow.h"

#include "UI/Block/BlockFrame.h"
#include "UI/Block/BlockGridFrame.h"
#include "UI/Block/BlockPlayFrame.h"
#include "UI/Block/BlockShapeFrame.h"
#include "UI/Block/BottomAreaFrame.h"
#include "UI/Block/NotPlacedPosFrame.h"
#include "framework/sound/SoundTool.h"
#include "framework/time/TimeManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "ui/common/effects/UICommonGuideFrame.h"
#include "ui/common/effects/UIFinishEffectFrame.h"

namespace mirvel::block {
namespace {

using UI::Common::UICommonGuideFrame;

constexpr TweenOptions SHAPE_TWEEN{.seconds = BlockDefine::SHAPE_TWEEN_TIME, .ease = Ease::Linear};
constexpr float LIFT = 60; // Between the finger and the shape that it holds.
constexpr float TRAY_SHADOW_DROP = 10;

constexpr float GUIDE_PIXELS_PER_SECOND = 1000;
constexpr TweenOptions GUIDE_FLASH{.seconds = 1, .ease = Ease::Linear, .loops = ENDLESS, .yoyo = true};

void PlaySound(const char* name) {
    SoundTool::inst().PlaySoundEffect(fmt::format("Sound/{}", name));
}

} // namespace

// The order matters: the listeners need the shape frames that InitView makes, and the guide needs
// those frames already lying in the tray.
void BlockWindow::OnInit() {
    PlayWindow::OnInit();
    InitView();
    InitControl();
    GamePlayMonitor::GameStart();
    CheckGuide();
}

void BlockWindow::InitView() {
    _frmBlock = content<UI::Block::UIBlockFrame>();
    _frmPlay = _frmBlock->frmPlay;
    _frmPlay->frmNotPlacedPos->Arrange(std::to_string(levelData().shapeCount()), levelData().shapeCount());
    CreateMap();
    // Made before the tray shadows, each of which is then inserted directly beneath the shapes
    // layer. The target shadow therefore lies under them.
    _frmShapeShadow = &AddShadowHolder();
    _frmShapeShadow->name = "shadow";
    _frmShapeShadow->SetVisible(false);
    CreateAllShape();
    // Tray places depend on the shapes' sizes, so this waits until CreateAllShape has set them. No
    // tween is shown on opening.
    for (int index = 0; index < std::ssize(_lstShapeFrame); ++index)
        SetShapeUnplace(index, false);
}

// Inserting at the layer's own index pushes the layer up, so the newcomer ends up directly beneath
// it.
Component& BlockWindow::AddShadowHolder() {
    return *_frmPlay->AddChild(MakeOwned<Component>(), _frmPlay->GetChildIndex(_frmPlay->frmShapesLayer));
}

void BlockWindow::InitControl() {
    for (int index = 0; index < std::ssize(_lstShapeFrame); ++index) {
        ListenForDrag(*_lstShapeFrame[index], index);
        // Slot and shape share an index, which is why the tray was arranged for exactly shapeCount
        // slots.
        ListenForDrag(*_frmPlay->frmNotPlacedPos->GetChildAt(index), index);
    }
    WireBottomBar(*_frmBlock->frmBottom);
}

void BlockWindow::ListenForDrag(Element& handle, int shapeIndex) {
    handle.onTouchBegin.Add({this, [this, shapeIndex](UIEvent& context) { OnShapeTouchBegin(shapeIndex, context); }});
    handle.onTouchMove.Add({this, &BlockWindow::OnShapeTouchMove});
    handle.onTouchEnd.Add({this, [this, shapeIndex] { OnShapeTouchEnd(shapeIndex); }});
}

void BlockWindow::OnShapeTouchBegin(int shapeIndex, const UIEvent& context) {
    // The slot of a placed shape must not pull it off the map, but the shape's own frame may. On
    // guide levels only the shape that the hand is showing can be picked up.
    const bool isEmptySlot = context.sender != _lstShapeFrame[shapeIndex] && _modelBlock.IsPlaced(shapeIndex);
    if (isEmptySlot || (_proxyBlockModel.IsGuideLevel() && shapeIndex != _currGuideIndex))
        return;
    const Vec2 held = HeldPosition(shapeIndex, context);
    SelectShape(shapeIndex, held);
    // On guide levels CheckGuide has already given the shadow this shape's look.
    if (!_proxyBlockModel.IsGuideLevel())
        GenerateShapeShadowFrame(shapeIndex);
    RefreshTargetPos(held);
}

void BlockWindow::SelectShape(int shapeIndex, Vec2 held) {
    _modelBlock.selectShapeIndex = shapeIndex;
    // From here until the release the model holds no place for the shape, so RefreshTargetPos
    // searches without its former one. The tip marks depend on that place and are refreshed with
    // it.
    _modelBlock.dicPlacedShape.erase(shapeIndex);
    RefreshTipMarks(shapeIndex);
    Element& frame = *_lstShapeFrame[shapeIndex];
    // Ends a return to the tray that may still be running, which would otherwise pull against the
    // new tweens.
    Tween::CompleteAll(&frame);
    frame.TweenScale(Vec2(BlockDefine::PLACE_SHAPE_SCALE), SHAPE_TWEEN);
    _currShapeMoveTweener = frame.TweenMove(held, SHAPE_TWEEN);
    _frmPlay->frmShapesLayer->SetChildIndex(frame, -1);
}

// Centres the shape over the finger, with its lower edge LIFT above it. A 120 by 60 shape under a
// finger at (300, 500) is held at (240, 380), so its lower edge is at 440.
Vec2 BlockWindow::HeldPosition(int shapeIndex, const UIEvent& context) const {
    const Vec2 size = _lstShapeFrame[shapeIndex]->size();
    return _frmPlay->RootToLocal(context.position) - Vec2(size.x / 2, size.y + LIFT);
}

void BlockWindow::OnShapeTouchMove(const UIEvent& context) {
    // Moves go to the selected shape, whichever handle sent them; after a refused touch there is
    // none.
    const int shapeIndex = _modelBlock.selectShapeIndex;
    if (shapeIndex == BlockModel::NO_SHAPE)
        return;
    const Vec2 held = HeldPosition(shapeIndex, context);
    // The pick-up tween must end before the position is set, or it would drag the frame back
    // towards where the touch began.
    _currShapeMoveTweener.Complete();
    _lstShapeFrame[shapeIndex]->SetPosition(held);
    RefreshTargetPos(held);
}

void BlockWindow::RefreshTargetPos(Vec2 held) {
    _targetPos.reset();
    // Once the held shape's top edge reaches the tray there is no target, so a release there puts
    // it back. Elsewhere the search starts from the cell nearest to the shape's corner, not to the
    // finger.
    if (held.y < _frmPlay->frmNotPlacedPos->y())
        _targetPos = _proxyBlockModel.GetNearestCanPlacePos(FramePosToGridPos(held), _modelBlock.selectShapeIndex);
    if (_proxyBlockModel.IsGuideLevel())
        return;
    _frmShapeShadow->SetVisible(_targetPos.has_value());
    if (_targetPos)
        _frmShapeShadow->SetPosition(GridPosToFramePos(*_targetPos));
}

void BlockWindow::OnShapeTouchEnd(int shapeIndex) {
    // A touch that was refused at its start still ends here. Its shape was never selected, so
    // nothing may be placed or counted.
    if (shapeIndex != _modelBlock.selectShapeIndex)
        return;
    if (_targetPos) {
        PlaceShape(shapeIndex, *_targetPos);
    } else {
        SetShapeUnplace(shapeIndex, true);
        AddRouletteTryCount();
    }
    _modelBlock.selectShapeIndex = BlockModel::NO_SHAPE;
    if (!_proxyBlockModel.IsGuideLevel())
        _frmShapeShadow->SetVisible(false);
    // Waits as long as the return tween lasts, so the guide starts again when the shape has
    // settled.
    TimeManager::Add(BlockDefine::SHAPE_TWEEN_TIME, {this, &BlockWindow::CheckGuide});
}

// Halves the full size, not the tray scale, because the result is the corner of the unscaled
// frame. For a slot centred at (200, 900), a 120 by 60 shape gets (140, 870).
Vec2 BlockWindow::TrayPosition(int shapeIndex) const {
    return _frmPlay->frmNotPlacedPos->SlotCenter(shapeIndex) - _lstShapeFrame[shapeIndex]->size() / 2.0f;
}

// Also serves shapes that were not placed, since erasing an absent key does nothing. Both tweens
// are started in either case; without showTweener they are completed at once, so the end state is
// the same.
void BlockWindow::SetShapeUnplace(int shapeIndex, bool showTweener) {
    _modelBlock.dicPlacedShape.erase(shapeIndex);
    RefreshTipMarks(shapeIndex);
    const Vec2 position = TrayPosition(shapeIndex);
    const float scale = levelData().shapeCount() <= BlockDefine::ONE_LINE_MAX_SHAPE_COUNT
                            ? BlockDefine::UNPLACE_SHAPE_SCALE_ONE_LINE
                            : BlockDefine::UNPLACE_SHAPE_SCALE_TWO_LINE;
    UI::Block::UIBlockShapeFrame& frame = *_lstShapeFrame[shapeIndex];
    Tween::CompleteAll(&frame);
    frame.TweenMove(position, SHAPE_TWEEN);
    frame.TweenScale(Vec2(scale), SHAPE_TWEEN);
    if (!showTweener)
        Tween::CompleteAll(&frame);
    frame.imgTouchRange->SetVisible(true);
    // The drop shrinks with the shape: at a scale of 0.5 the shadow lies 5 pixels lower instead of
    // 10.
    _lstShapeShadowFrame[shapeIndex]->SetPosition(position + Vec2(0, TRAY_SHADOW_DROP * scale));
    _lstShapeShadowFrame[shapeIndex]->SetScale(scale);
}

void BlockWindow::UnplaceIf(const std::function<bool(int, int)>& matches) {
    // Loops over a copy, because SetShapeUnplace erases from the very map that is being searched.
    for (const auto& [shapeIndex, mapIndex] : std::map(_modelBlock.dicPlacedShape)) {
        if (matches(shapeIndex, mapIndex))
            SetShapeUnplace(shapeIndex, false);
    }
}

// Trusts the caller that the shape fits at gridPos. The model is updated first, since the tip
// marks and the finish check both read it.
void BlockWindow::PlaceShape(int shapeIndex, IVec2 gridPos) {
    _modelBlock.dicPlacedShape[shapeIndex] = _proxyBlockModel.GetMapIndex(gridPos.x, gridPos.y);
    RefreshTipMarks(shapeIndex);
    UI::Block::UIBlockShapeFrame& frame = *_lstShapeFrame[shapeIndex];
    // A tween left running would carry the frame away from the place set next.
    Tween::CompleteAll(&frame);
    frame.SetPosition(GridPosToFramePos(gridPos));
    frame.SetScale(BlockDefine::PLACE_SHAPE_SCALE);
    frame.imgTouchRange->SetVisible(false);
    PlaySound(BlockDefine::SOUND_PLACE_SHAPE);
    if (_proxyBlockModel.IsGameFinish())
        GameFinishHandle();
}

// Must follow each change to a shape's place or hint state, as nothing else updates the marks.
void BlockWindow::RefreshTipMarks(int shapeIndex) {
    for (Element* child : _lstShapeFrame[shapeIndex]->children()) {
        if (const auto* cell = child->As<UI::Block::UIBlockGridFrame>())
            cell->imgTip->SetVisible(_modelBlock.LiesAsHinted(shapeIndex));
    }
}

// Gives the lowest free index, so hints and guide steps proceed in shape order; empty once every
// shape is placed.
std::optional<int> BlockWindow::GetUnplaceShapeIndex() const {
    for (int index = 0; index < std::ssize(_lstShapeFrame); ++index) {
        if (!_modelBlock.IsPlaced(index))
            return index;
    }
    return std::nullopt;
}

void BlockWindow::OnClickReset() {
    // Shapes given by a hint keep their places.
    UnplaceIf([this](int shapeIndex, int) { return !_modelBlock.WasHinted(shapeIndex); });
    CheckGuide();
    BookReset();
}

bool BlockWindow::OnClickTip() {
    const std::optional<int> hinted = GetUnplaceShapeIndex();
    if (!hinted)
        return false;
    const int tipPos = levelData().lstShape[*hinted].tipPos;
    // Clears the solved place first, so that the hinted shape cannot land on another. That shape
    // is itself unplaced and so is not among those compared.
    UnplaceIf(
        [&](int other, int mapIndex) { return _proxyBlockModel.IsShapeOverlap(*hinted, tipPos, other, mapIndex); });
    // Recorded before PlaceShape, whose refresh of the tip marks asks whether the shape lies as
    // hinted.
    _modelBlock.lstTipPlacedShape.push_back(*hinted);
    PlaceShape(*hinted, _proxyBlockModel.GetColumnAndLine(tipPos));
    CheckGuide();
    return true;
}

// Can be called at any time: it stops the running demonstration and starts one for the first
// unplaced shape, or hides hand and shadow when none is left.
void BlockWindow::CheckGuide() {
    if (!_proxyBlockModel.IsGuideLevel())
        return;
    if (!_frmGuide) {
        _frmGuide = _frmPlay->AddChild(UICommonGuideFrame::CreateInstance());
        _frmGuide->name = "finger";
    }
    _seqGuide.Kill();
    _seqGuideFlashing.Kill();
    _currGuideIndex = GetUnplaceShapeIndex();
    _frmGuide->SetVisible(_currGuideIndex.has_value());
    _frmShapeShadow->SetVisible(_currGuideIndex.has_value());
    if (!_currGuideIndex)
        return;

    const int index = *_currGuideIndex;
    const Vec2 solved = GridPosToFramePos(_proxyBlockModel.GetColumnAndLine(levelData().lstShape[index].tipPos));
    // Added to both ends of the path, so the fingertip stays on the middle of the shape from tray
    // to solution.
    const Vec2 grip = _lstShapeFrame[index]->size() / 2.0f - UICommonGuideFrame::FINGERTIP;
    PlayGuideHand(TrayPosition(index) + grip, solved + grip);
    GenerateShapeShadowFrame(index);
    _frmShapeShadow->SetPosition(solved);
    // Starts from invisible, so the endless yoyo pulses between 0 and 1.
    _frmShapeShadow->SetAlpha(0);
    _seqGuideFlashing = _frmShapeShadow->TweenAlpha(1, GUIDE_FLASH);
}

void BlockWindow::PlayGuideHand(Vec2 from, Vec2 to) {
    // Keeps the hand's speed constant: a path of 500 pixels takes half a second.
    const float seconds = glm::distance(from, to) / GUIDE_PIXELS_PER_SECOND;
    _seqGuide = _frmGuide->Demonstrate({from, to}, {.move = {seconds, Ease::Linear}});
}

void BlockWindow::GameFinishHandle() {
    // Blocks further drags and bar clicks while the finish effect plays.
    _frmBlock->SetTouchable(false);
    PlaySound(BlockDefine::SOUND_FINISH);
    StartRoutine(this, ShowFinishEffect());
    BookWin();
}

Routine BlockWindow::ShowFinishEffect() {
    co_await NextFrame();
    _frmPlay->frmFinish->SweepOver(*_frmPlay->frmShapesLayer, *_frmPlay->frmFinish->tliuguang);
}

} // namespace mirvel::block
