/*
 * Joins the curve board to the play window. OnInit first builds the view inside the UI holder,
 * then wires buttons, touches and model events, and last places the guide. Touches are converted
 * to level units for the view, while start, completion, undo, reset and hint go through the
 * controller so that they are recorded. On guide levels a finger demonstrates the next link, and a
 * second guide comes up at a dead end.
 */
#include "games/one_stroke/curve/OneLineCurveWindow.h"

#include "UI/OneLineCurve/BottomAreaFrame.h"
#include "UI/OneLineCurve/OneLineCurveFrame.h"
#include "framework/config/PrefsDef.h"
#include "games/one_stroke/curve/OneLineCurvePlayView.h"
#include "games/one_stroke/model/curve/OneLineCurveDefine.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/store_ads/AdLabor.h"
#include "ui/common/bars/UIFailGuide.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::one_stroke {
namespace {

using UI::Common::UICommonGuideFrame;
using UI::OneLineCurve::UIOneLineCurveFrame;
using Event = OneLineCurveEvent;

// In UI units with y down: the hand's frame sits 25 left of the shown point and 20 above it.
constexpr Vec2 HAND_OFFSET{-25, -20};

} // namespace

void OneLineCurveWindow::OnInit() {
    PlayWindow::OnInit();
    InitView();
    InitControl();
    CheckOperationGuide();
}

void OneLineCurveWindow::Dispose() {
    // The view lasts until the frame ends, by when the model may hold another stage.
    if (_viewPlay)
        Tween::KillAll(_viewPlay);
    _wrapper.reset();
    PlayWindow::Dispose();
}

void OneLineCurveWindow::InitView() {
    _frmOneLineCurve = content<UIOneLineCurveFrame>();
    SceneObject& board = SceneObject::Create("OneLineCurvePlayView");
    _wrapper.emplace(*_frmOneLineCurve->grpPlayHolder, board);
    _viewPlay = &board.Add<OneLineCurvePlayView>();
    _frmOneLineCurve->txtGuideTip->SetText(OneLineCurveDefine::GetGuideTip(GameSltInfo::key()));
    _frmOneLineCurve->txtGoal->SetVisible(_modelOneLineCurve.isGuideLevel);
}

void OneLineCurveWindow::InitControl() {
    UIOneLineCurveFrame& frame = *_frmOneLineCurve;
    // Picks the first main colour, so it follows InitView, whose view then hears of it through the
    // model's event.
    _controllerOneLineCurve.GameStartHandle();
    // Both callbacks are set before the touch listeners below, since a touch may need them.
    _viewPlay->setTouchable = {&frame, &UIOneLineCurveFrame::SetTouchable};
    _viewPlay->onComplete = {this, &OneLineCurveWindow::OnComplete};

    WireBottomBar(*frame.frmBottom);
    frame.frmGuide2->prefsKey = PrefsDef::SHOW_ONE_LINE_CURVE_ERROR_GUIDE;
    frame.frmBottom->comAdTips->onClick.Add({this, [this] { _frmOneLineCurve->frmGuide2->CountPress(); }});
    frame.imgBg->onTouchBegin.Add(
        {this, [this](UIEvent& touch) { _viewPlay->OnPlayViewTouchBegin(UIPosToWorldPos(touch.position)); }});
    frame.imgBg->onTouchMove.Add(
        {this, [this](UIEvent& touch) { _viewPlay->OnPlayViewTouchMove(UIPosToWorldPos(touch.position)); }});
    frame.imgBg->onTouchEnd.Add({this, [this] { _viewPlay->OnPlayViewTouchEnd(); }});

    _modelOneLineCurve.AddListener(Event::CURR_START_POINT_CHANGE, {this, &OneLineCurveWindow::CheckFailGuide});
    // Each of these can change which link comes next, so the finger has to start over.
    for (const Event event : {Event::ADD_CURVE, Event::UNDO, Event::RESET, Event::TIP})
        _modelOneLineCurve.AddListener(event, {this, &OneLineCurveWindow::CheckOperationGuide});
}

Point OneLineCurveWindow::UIPosToWorldPos(Vec2 uiPos) const {
    // The holder's position is the level's origin. A touch 30 right of it and 60 above gives (30,
    // -60) here, and (30, 60) divided by the scale as the level point.
    const Vec2 fromCenter = _frmOneLineCurve->RootToLocal(uiPos) - _frmOneLineCurve->grpPlayHolder->position();
    return Vec2(fromCenter.x, -fromCenter.y) / UI_PER_LEVEL_UNIT;
}

void OneLineCurveWindow::OnClickUndo() {
    // With nothing to undo, neither the play record nor the roulette counts a try, but the guide
    // is hidden all the same.
    if (_modelOneLineCurve.CanUndo())
        _controllerOneLineCurve.GameUndoHandle();
    _frmOneLineCurve->frmGuide2->Hide();
}

void OneLineCurveWindow::OnClickReset() {
    _controllerOneLineCurve.GameResetHandle();
    _frmOneLineCurve->frmGuide2->CountPress();
    AdLabor::ShowResetInsert();
}

bool OneLineCurveWindow::OnClickTip() {
    // A complete board has no link left to show, so the hint is refused and the caller told so.
    if (_modelOneLineCurve.CheckComplete())
        return false;
    _controllerOneLineCurve.GameTipHandle();
    return true;
}

void OneLineCurveWindow::OnComplete() {
    _controllerOneLineCurve.GameCompleteHandle();
    _frmOneLineCurve->tWin->Play();
}

void OneLineCurveWindow::CheckOperationGuide() {
    if (!_modelOneLineCurve.isGuideLevel)
        return;
    if (!_frmGuide) {
        // Made on the first call and reused by later ones.
        _frmGuide = _frmOneLineCurve->AddChild(UICommonGuideFrame::CreateInstance());
        _frmGuide->name = "finger";
    }
    // A demonstration still running would go on moving the hand along the former link.
    _seqGuide.Kill();
    const std::optional<OneLineCurveTipData> link = _modelOneLineCurve.NextTip();
    _frmGuide->SetVisible(link.has_value());
    if (!link)
        return;

    // The link is copied, as the demonstration calls this after the method has returned. Share 0
    // is where the link is to be started and 1 where it ends.
    const auto placeAt = [this, link = *link](float share) {
        const Point point = _modelOneLineCurve.GetPosition(link.curveIndex, Lerp(link.startT(), link.endT(), share));
        return _frmOneLineCurve->grpPlayHolder->position() + LevelToUi(point) + HAND_OFFSET;
    };
    _seqGuide = _frmGuide->DemonstrateCurve(placeAt, {.releaseSeconds = std::nullopt});
}

// Runs at each change of the start point, so the guide appears as soon as the stroke's new end is
// a dead end.
void OneLineCurveWindow::CheckFailGuide() {
    if (_modelOneLineCurve.IsStuck())
        _frmOneLineCurve->frmGuide2->Show();
}

} // namespace mirvel::one_stroke
