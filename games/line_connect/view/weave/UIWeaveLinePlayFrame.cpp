/*
 * Turns a drag into a move and lets the model's events redraw the board. A press selects a line of
 * the active group, each movement snaps to a nearby point and bends the line, and the release
 * clears the selection before it either adds the move or lets the line shake. The selected line
 * and the snapped point are kept in the model, where the group views and the crossing marks find
 * them. A reset or a tip blocks touches on the parent until the lines have grown back.
 */
#include "games/line_connect/view/weave/UIWeaveLinePlayFrame.h"

#include "UI/WeaveLine/WeaveLineLineIntersectMark.h"
#include "framework/sound/SoundTool.h"
#include "framework/time/TimeManager.h"
#include "games/line_connect/view/weave/LineGroupView.h"
#include "games/line_connect/view/weave/NextMoveGuide.h"

namespace mirvel::UI::WeaveLine {
namespace {

using namespace line_connect;

constexpr float POINT_DISTANCE = 100;
// Half of POINT_DISTANCE, so the snapping circles of two points that far apart meet only halfway
// between them.
constexpr float ADSORB_RANGE = 50;
// Seconds: after a reset or a hint the points pop, and then the lines grow back.
constexpr float RESET_TIME1 = 0.25f;
constexpr float RESET_TIME2 = 0.5f;

} // namespace

void UIWeaveLinePlayFrame::Init(WeaveLineModel& model, WeaveLineController& controller) {
    _modelWeaveLine = &model;
    _weaveLineController = &controller;
    _addPointSoundId = SoundTool::inst().LoadSound(WeaveLineDefine::SOUND_ADD_POINT);
    InitView();
    // Draws the opening state by hand, since the listeners are added afterwards. It needs the
    // groups and the guide from InitView.
    RefreshAllLine();
    ListenToModel();
    onTouchBegin.Add({this, &UIWeaveLinePlayFrame::OnLineTouchBegin});
    onTouchMove.Add({this, &UIWeaveLinePlayFrame::OnLineTouchMove});
    onTouchEnd.Add({this, &UIWeaveLinePlayFrame::OnLineTouchEnd});
}

void UIWeaveLinePlayFrame::Dispose() {
    SoundTool::inst().UnloadSound(_addPointSoundId);
    UIWeaveLinePlayFrameFields::Dispose();
}

void UIWeaveLinePlayFrame::InitView() {
    // Has to be set first: the groups and the guide take their own copies of the lattice and would
    // not see a later change.
    _lattice = {size() / 2.0f, POINT_DISTANCE};
    for (int index = 0; index < WeaveLineDefine::POINT_COUNT; ++index) {
        UIWeaveLinePoint* point = AddChild(UIWeaveLinePoint::CreateInstance());
        point->name = fmt::format("point{}", index);
        point->SetCenter(_lattice.At(index));
    }
    _pointsAndLinesContainer = Add<Component>();
    _pointsAndLinesContainer->SetSize(size());
    // A view's place in _groups is the index of its group in the model, and the active group's
    // index is used to look it up.
    for (int group = 0; group < std::ssize(_modelWeaveLine->lstShowLine()); ++group)
        _groups.push_back(_pointsAndLinesContainer->Add<LineGroupView>(*_modelWeaveLine, group, _lattice));
    _intersectMarkContainer = Add<Component>();
    _intersectMarkContainer->name = "marks";
    _guide = Add<NextMoveGuide>(*_modelWeaveLine, _lattice);
}

void UIWeaveLinePlayFrame::ListenToModel() {
    using enum WeaveLineEvent;
    _modelWeaveLine->AddListener(ACTIVE_LINE_GROUP_CHANGE, {this, &UIWeaveLinePlayFrame::RefreshAllLine});
    _modelWeaveLine->AddListener(LINE_SELECT_STATE_CHANGE, {this, &UIWeaveLinePlayFrame::OnLineSelectStateChange});
    _modelWeaveLine->AddListener(ADD_LINE, {this, &UIWeaveLinePlayFrame::OnAddLine});
    _modelWeaveLine->AddListener(UNDO, {this, &UIWeaveLinePlayFrame::OnUndo});
    _modelWeaveLine->AddListener(RESET, {this, &UIWeaveLinePlayFrame::OnReset});
    // A tip plays the same popping and growing as a reset.
    _modelWeaveLine->AddListener(TIP, {this, &UIWeaveLinePlayFrame::OnReset});
    _modelWeaveLine->AddListener(COMPLETE, {this, &UIWeaveLinePlayFrame::OnComplete});
}

void UIWeaveLinePlayFrame::OnLineTouchBegin(UIEvent& event) {
    // Only lines of the active group can be picked up, though all groups then follow the drag.
    const int lineIndex = _groups[_modelWeaveLine->activeLineGroup()]->GetTouchedLine(RootToLocal(event.position));
    if (lineIndex == NO_LINE)
        return;
    // The shake of an earlier failed drag or undo may still be running. It is ended before the
    // selection, because stopping it also hides the bent line that the new drag is about to use.
    for (LineGroupView* group : _groups)
        group->StopLineShakeEffect();
    _weaveLineController->SelectLine(lineIndex);
    // The press counts as the first movement, so the line bends to the finger at once.
    OnLineTouchMove(event);
}

void UIWeaveLinePlayFrame::OnLineTouchMove(UIEvent& event) {
    const int lineIndex = _modelWeaveLine->selectLineIndex();
    // Reached by drags that began beside the lines.
    if (lineIndex == NO_LINE)
        return;
    const Vec2 touch = RootToLocal(event.position);
    // Comes before the bending, which prefers the snapped point to the touch and would otherwise
    // use the one from the previous movement.
    SetWaitFixedPoint(touch);
    for (LineGroupView* group : _groups)
        group->RefreshMovingLinesTransform(lineIndex, touch);
    RefreshLineIntersectMark();
}

void UIWeaveLinePlayFrame::OnLineTouchEnd(UIEvent& event) {
    const int lineGroup = _modelWeaveLine->activeLineGroup();
    const int lineIndex = _modelWeaveLine->selectLineIndex();
    // The selection and the snapped point are copied here because both are cleared in the model
    // below.
    const int addPoint = _modelWeaveLine->waitFixedPointIndex;
    if (lineIndex == NO_LINE)
        return;
    // The drag is closed before the move is made: without a selection the crossing marks
    // disappear, and the views are back to normal when AddLine changes the lines or wins the
    // stage.
    _weaveLineController->SetWaitFixedPoint(NO_POINT);
    _weaveLineController->CancelSelectLine();
    RefreshLineIntersectMark();

    // A release away from the points and a forbidden move both fall through to the failure, where
    // the line springs back from the touch.
    if (addPoint != NO_POINT && _modelWeaveLine->CanAddLine(lineGroup, lineIndex, addPoint))
        return _weaveLineController->AddLine(lineGroup, lineIndex, addPoint);
    _weaveLineController->AddLineFail();
    for (LineGroupView* group : _groups)
        group->ShowLineShakeEffect(lineIndex, RootToLocal(event.position));
}

void UIWeaveLinePlayFrame::SetWaitFixedPoint(Vec2 touch) {
    for (int index = 0; index < WeaveLineDefine::POINT_COUNT; ++index) {
        // The first point in range wins, so a touch exactly 50 units from two points takes the one
        // with the lower index.
        if (glm::distance(touch, _lattice.At(index)) <= ADSORB_RANGE)
            return _weaveLineController->SetWaitFixedPoint(index);
    }
    _weaveLineController->SetWaitFixedPoint(NO_POINT);
}

void UIWeaveLinePlayFrame::RefreshLineIntersectMark() {
    WeaveLineModel& model = *_modelWeaveLine;
    std::vector<Vec2> crossings;
    // Called for the list of crossings and not for its answer. Without a selected line or a
    // snapped point the list stays empty, which hides all the marks.
    if (model.selectLineIndex() != NO_LINE && model.waitFixedPointIndex != NO_POINT)
        model.CanAddLine(model.activeLineGroup(), model.selectLineIndex(), model.waitFixedPointIndex, &crossings);

    // Marks are added but not removed. Three crossings after one create two more marks; if one
    // crossing follows, the first mark is moved and the other two are hidden.
    while (_intersectMarkContainer->numChildren() < std::ssize(crossings))
        _intersectMarkContainer->AddChild(UIWeaveLineLineIntersectMark::CreateInstance());
    for (int index = 0; index < _intersectMarkContainer->numChildren(); ++index) {
        Element& mark = *_intersectMarkContainer->GetChildAt(index);
        mark.SetVisible(index < std::ssize(crossings));
        if (mark.visible())
            mark.SetCenter(_lattice.At(crossings[index]));
    }
}

// The group that the player edits lies on top.
void UIWeaveLinePlayFrame::RefreshAllLine() {
    for (LineGroupView* group : _groups)
        group->RefreshLines();
    _pointsAndLinesContainer->Adopt(*_groups[_modelWeaveLine->activeLineGroup()]);
    _guide->RefreshGuideOrTip();
}

void UIWeaveLinePlayFrame::OnLineSelectStateChange(const Payload& lineIndex) {
    for (LineGroupView* group : _groups) {
        // When a selection is cancelled the model already holds NO_LINE, so the line to restore is
        // known only from the event's payload.
        if (_modelWeaveLine->selectLineIndex() == NO_LINE)
            group->RefreshUnselectLine(std::any_cast<int>(lineIndex));
        else
            group->RefreshSelectLine(std::any_cast<int>(lineIndex));
    }
}

void UIWeaveLinePlayFrame::OnAddLine() {
    RefreshAllLine();
    SoundTool::inst().PlaySound(_addPointSoundId);
}

void UIWeaveLinePlayFrame::OnUndo(const Payload& operation) {
    // The restored lines must be on show before one of them can shake.
    RefreshAllLine();
    const auto& undone = std::any_cast<const WeaveLineOperationModel&>(operation);
    // The first line that the move had deleted is the one that was bent. Its index is looked up
    // among the lines as they stand after the undo. There is no touch to spring back from, so the
    // line only shakes.
    const auto dragged = _modelWeaveLine->GetLine(undone.lstDeleteLine.front());
    for (LineGroupView* group : _groups)
        group->ShowLineShakeEffect(_modelWeaveLine->FindLineIndex(undone.operationLineGroup, dragged), std::nullopt);
}

void UIWeaveLinePlayFrame::OnReset() {
    RefreshAllLine();
    // RefreshAllLine has just brought the guide up. It is put away while the lines are gone, and
    // OnResetOver shows it again.
    _guide->Hide();
    parent()->SetTouchable(false);
    for (LineGroupView* group : _groups) {
        group->ShowResetEffect();
        TimeManager::Add(RESET_TIME1, {group, &LineGroupView::GrowLines});
    }
    // The lines start to grow after 0.25 seconds, and touches return at 0.75, when the growing has
    // had its half second.
    TimeManager::Add(RESET_TIME1 + RESET_TIME2, {this, &UIWeaveLinePlayFrame::OnResetOver});
}

void UIWeaveLinePlayFrame::OnResetOver() {
    parent()->SetTouchable(true);
    _guide->RefreshGuideOrTip();
}

void UIWeaveLinePlayFrame::OnComplete() {
    // Unlike OnReset, this sets no timer to give the touches back.
    parent()->SetTouchable(false);
    for (LineGroupView* group : _groups)
        group->ShowComplete();
    frmFinish->SweepOver(*_pointsAndLinesContainer, *frmFinish->tliuguang2);
}

} // namespace mirvel::UI::WeaveLine
