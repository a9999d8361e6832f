/*
 * Runs the drag-and-drop play of a tangram stage. A touch selects a piece in the model, each move
 * asks the placement rules for a landing and shows it as a shadow, and the release places the
 * piece or returns it to the tray. The board does the conversions between finger, pixels and grid
 * units. PlaceShape and SetShapeUnplaced are where model and frame change together, so resets and
 * hints use them as well. Whenever pieces have been placed or reset, the guide is worked out again
 * from the first unplaced one.
 */
#include "games/tangram_block/view/tangram/TangramWindow.h"

#include "UI/Tangram/BottomAreaFrame.h"
#include "UI/Tangram/NotPlacedPosFrame.h"
#include "UI/Tangram/TangramFrame.h"
#include "UI/Tangram/TangramPlayFrame.h"
#include "framework/sound/SoundTool.h"
#include "games/tangram_block/model/tangram/TangramDefine.h"
#include "games/tangram_block/view/tangram/UITangramShapeFrame.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/model/GameSltInfo.h"
#include "ui/common/effects/UIFinishEffectFrame.h"

namespace mirvel::tangram {
namespace {

constexpr float PLACED_SIZE = 1;
constexpr float SELECT_SIZE = 1;
constexpr float SHAPE_TWEEN_TIME = 0.1f;
constexpr TweenOptions SHAPE_TWEEN{.seconds = SHAPE_TWEEN_TIME, .ease = Ease::Linear};

} // namespace

void TangramWindow::OnInit() {
    PlayWindow::OnInit();
    InitModel();
    InitView();
    InitControl();
    GamePlayMonitor::GameStart();
}

void TangramWindow::InitModel() {
    // The move handler acts on whatever is selected, so a window must open with no selection.
    _modelTangram.selectIndex = TangramModel::NO_PIECE;
}

void TangramWindow::InitView() {
    _frmTangram = content<UI::Tangram::UITangramFrame>();
    _frmPlay = _frmTangram->frmPlay;
    const int count = levelData().pieceCount();
    // One game shares a single tray layout for any number of pieces; the others have one named
    // after the count.
    _frmPlay->frmNotPlacedPos->Arrange(GameSltInfo::name == GameName::TANGRAM_SHAPES ? "Shapes" : std::to_string(count),
                                       count);
    // The board must exist before the pieces, which it creates and draws, and the guide comes last
    // because it measures their frames.
    _board.emplace(*_frmPlay, levelData());
    InitShapeList();
    RefreshGuideTransition();
}

void TangramWindow::InitShapeList() {
    for (int index = 0; index < levelData().pieceCount(); ++index) {
        TangramBoard::ShapeFrame& frame = _board->AddShapeFrame();
        frame.name = fmt::format("piece{}", index);
        _board->ShowPiece(frame, index);
        _lstShapeFrame.push_back(&frame);
        // Besides moving the frame to its slot, this drops any place that the model still holds
        // for the piece.
        SetShapeUnplaced(index, false);
    }
}

void TangramWindow::InitControl() {
    for (int index = 0; index < levelData().pieceCount(); ++index) {
        ListenForDrag(*_lstShapeFrame[index], index);
        // Relies on the tray's children being its slots in piece order.
        ListenForDrag(*_frmPlay->frmNotPlacedPos->GetChildAt(index), index);
    }
    WireBottomBar(*_frmTangram->frmBottom);
}

void TangramWindow::ListenForDrag(Element& handle, int index) {
    handle.onTouchBegin.Add({this, [this, index](UIEvent& context) { OnShapeFrameTouchBegin(index, context); }});
    handle.onTouchMove.Add({this, &TangramWindow::OnShapeFrameTouchMove});
    handle.onTouchEnd.Add({this, [this, index] { OnShapeFrameTouchEnd(index); }});
}

// A piece may be taken by its frame wherever it lies, but by its slot only while it is in the
// tray. Tutorials allow just the current guide step, and fixed pieces cannot be taken.
bool TangramWindow::CanPickUp(int index, const Element& handle) const {
    const bool isEmptySlot = &handle != _lstShapeFrame[index] && _modelTangram.IsPlaced(index);
    const bool isOutOfTurn = levelData().IsTutorial() && index != _modelTangram.currGuideIndex;
    return !isEmptySlot && !isOutOfTurn && !_modelTangram.IsFixed(index);
}

void TangramWindow::OnShapeFrameTouchBegin(int index, const UIEvent& context) {
    if (!CanPickUp(index, *context.sender))
        return;
    // Set before RefreshSelectShape, which reads it, as do the placement rules. The former place
    // stays in the model during the drag; the rules disregard it, and the release overwrites or
    // erases it.
    _modelTangram.selectIndex = index;
    TangramBoard::ShapeFrame& frame = *_lstShapeFrame[index];
    // Ends a return to the tray that may still be under way, so it does not compete with the new
    // tweens.
    Tween::CompleteAll(&frame);
    frame.TweenScale(Vec2(SELECT_SIZE), SHAPE_TWEEN);
    _board->BringToTop(frame);
    RefreshSelectShape(context, true);
}

void TangramWindow::OnShapeFrameTouchMove(const UIEvent& context) {
    if (_modelTangram.selectIndex != TangramModel::NO_PIECE)
        RefreshSelectShape(context, false);
}

void TangramWindow::RefreshSelectShape(const UIEvent& context, bool showTween) {
    const int index = _modelTangram.selectIndex;
    Element& frame = *_lstShapeFrame[index];
    const Vec2 touchPos = _frmPlay->RootToLocal(context.position);
    const Vec2 held = touchPos - Vec2(0, TangramBoard::LIFT);
    // Completed on each call, since a pick-up tween still running would move the frame away from
    // the finger again.
    _currMoveTweener.Complete();
    if (showTween)
        _currMoveTweener = frame.TweenMove(held, SHAPE_TWEEN);
    else
        frame.SetPosition(held);

    // The target follows the touch and not the frame, so it is right even while the pick-up tween
    // lags behind.
    _targetPos = _proxyTangramModel.FindLanding(_board->PlaceAimedAt(frame, touchPos));
    // In the game named TANGRAM the shadow is just a glow; the others show the exact outline.
    if (_targetPos)
        _board->ShowShadow(index, *_targetPos, GameSltInfo::name != GameName::TANGRAM);
    else
        _board->HideShadow();
}

void TangramWindow::OnShapeFrameTouchEnd(int index) {
    // The end of a refused touch arrives here too, and must neither place a piece nor count as a
    // try.
    if (index != _modelTangram.selectIndex)
        return;
    if (_targetPos) {
        PlaceShape(index, *_targetPos);
    } else {
        SetShapeUnplaced(index, true);
        AddRouletteTryCount();
    }
    _board->HideShadow();
    _modelTangram.selectIndex = TangramModel::NO_PIECE;
}

void TangramWindow::SetShapeUnplaced(int index, bool showTween) {
    _modelTangram.dicPlacedPolygon.erase(index);
    Element& frame = *_lstShapeFrame[index];
    const float scale = NotPlacedSize(GameSltInfo::name);
    Tween::CompleteAll(&frame);
    frame.TweenScale(Vec2(scale), SHAPE_TWEEN);
    // The frame is positioned by the middle of its lower edge, so half the scaled height centres
    // it in the slot: a piece 200 high at scale 0.5 goes 50 pixels below the slot's centre.
    frame.TweenMove(_frmPlay->frmNotPlacedPos->SlotCenter(index) + Vec2(0, frame.height() * scale / 2), SHAPE_TWEEN);
    if (!showTween)
        Tween::CompleteAll(&frame);
}

void TangramWindow::UnplaceIf(const std::function<bool(int, const Polygon&)>& matches) {
    // A copy, because SetShapeUnplaced erases from the map while the loop runs.
    for (const auto& [index, placed] : std::map(_modelTangram.dicPlacedPolygon)) {
        if (matches(index, placed))
            SetShapeUnplaced(index, false);
    }
}

// Does not test the place, so callers pass one that the rules accepted or the solution.
void TangramWindow::PlaceShape(int index, Point place) {
    Element& frame = *_lstShapeFrame[index];
    Tween::CompleteAll(&frame);
    frame.SetScale(PLACED_SIZE);
    frame.SetPosition(_board->PositionAt(frame, place));
    // Stores the outline already moved to its place, so overlap tests can use it directly. It must
    // be stored before the guide and the finish check look for what is still unplaced.
    _modelTangram.dicPlacedPolygon[index] = levelData().lstPolygon[index].Moved(place);
    SoundTool::inst().PlaySoundEffect("Sound/Tangram/placeShape");
    RefreshGuideTransition();
    if (_proxyTangramModel.IsGameFinish())
        GameFinishHandle();
}

void TangramWindow::RefreshGuideTransition() {
    // A transition is remembered only together with a visible ghost, so whenever one was playing,
    // _frmGuideShape exists.
    if (Transition* playing = std::exchange(_currGuideTransition, nullptr)) {
        playing->Stop();
        _frmGuideShape->SetVisible(false);
    }
    const int step = _modelTangram.currGuideIndex = _modelTangram.FirstUnplaced();
    // The stage may have fewer transitions than pieces: with 5 pieces and 3 transitions, steps 0
    // to 2 are shown and later ones are not. currGuideIndex is set regardless, as CanPickUp needs
    // it in tutorials.
    if (step >= std::min<int>(levelData().pieceCount(), std::ssize(levelData().lstGuideTransition)))
        return;
    _currGuideTransition = _frmPlay->GetTransition(levelData().lstGuideTransition[step]);
    if (!_currGuideTransition)
        return;
    // Runs from the slot's centre to the point where a finger would have to be for the piece to
    // land on its solution.
    _currGuideTransition->SetStartValue("move", _frmPlay->frmNotPlacedPos->SlotCenter(step));
    _currGuideTransition->SetEndValue("move",
                                      _board->TouchFor(*_lstShapeFrame[step], levelData().lstStandardPos[step]));
    _currGuideTransition->PlayEndlessly();
    ShowGuideShape(step);
}

void TangramWindow::ShowGuideShape(int index) {
    if (!_frmGuideShape) {
        _frmGuideShape = &_board->AddShapeFrame();
        _frmGuideShape->name = "ghost";
        // The ghost lies among the pieces and would otherwise catch touches meant for them.
        _frmGuideShape->SetTouchable(false);
    }
    _board->ShowPiece(*_frmGuideShape, index);
    _frmGuideShape->SetPosition(_board->PositionAt(*_frmGuideShape, levelData().lstStandardPos[index]));
    _frmGuideShape->SetVisible(true);
    _frmGuideShape->tFlashing->PlayEndlessly();
}

void TangramWindow::OnClickReset() {
    // Fixed pieces stay where they are.
    UnplaceIf([this](int index, const Polygon&) { return !_modelTangram.IsFixed(index); });
    RefreshGuideTransition();
    BookReset();
}

bool TangramWindow::OnClickTip() {
    const int index = _modelTangram.FirstUnplaced();
    const Polygon solved = levelData().SolvedPiece(index);
    // Sends back whatever crosses the solved place, so the hinted piece lands on free ground.
    UnplaceIf([&](int, const Polygon& placed) { return TangramModelProxy::IsShapeOverlap(solved, placed); });
    _modelTangram.lstTipPlacedShape.push_back(index);
    _lstShapeFrame[index]->imgFixed->SetVisible(true);
    // Dragging is what usually raises a piece; a hinted one is raised here instead.
    _board->BringToTop(*_lstShapeFrame[index]);
    PlaceShape(index, levelData().lstStandardPos[index]);
    return true;
}

void TangramWindow::GameFinishHandle() {
    // Stops further drags and bar clicks before the win is shown and booked.
    _frmTangram->SetTouchable(false);
    SoundTool::inst().PlaySoundEffect("Sound/Tangram/finish");
    // The marks of hinted pieces are taken off, so they do not show in the finished figure.
    for (TangramBoard::ShapeFrame* frame : _lstShapeFrame)
        frame->imgFixed->SetVisible(false);
    _frmPlay->frmFinish->SetVisible(true);
    _frmPlay->frmFinish->tliuguang->Play();
    BookWin();
}

} // namespace mirvel::tangram
