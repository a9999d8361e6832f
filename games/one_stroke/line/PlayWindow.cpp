/*
 * Turns touches into steps of the stroke and keeps the board, the sounds, the hints and the guides
 * in line with it. The stroke in OneLineModel holds the state of play; this window asks it to take
 * a step and, if it agrees, redraws through ShowStroke. Touches, resets and replayed hints all end
 * in ShowNewSteps, which also decides between a win and the guide for a stuck player. Hint numbers
 * take another way: the model announces a new count, and a routine reveals the steps one by one.
 */
#include "games/one_stroke/line/PlayWindow.h"

#include "UI/OneLine/BottomAreaFrame.h"
#include "engine/loop/Time.h"
#include "framework/config/PrefsDef.h"
#include "framework/sound/SoundTool.h"
#include "framework/time/TimeManager.h"
#include "games/one_stroke/line/OneLineAsset.h"
#include "games/one_stroke/line/UIOneLinePoint.h"
#include "games/one_stroke/line/UIPlayFrame.h"
#include "games/one_stroke/model/line/OLGuideManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/store_ads/AdLabor.h"
#include "ui/common/bars/UIFailGuide.h"
#include "ui/common/bars/UITopAreaFrame.h"
#include "ui/common/effects/UICommonGuideFrame.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::one_stroke {
namespace {

using UI::Common::UICommonGuideFrame;
using UI::Common::UIFailGuide;
using UI::OneLine::UIOneLinePoint;
using UI::OneLine::UIPlayFrame;

constexpr float TIP_REVEAL_SECONDS = 0.5f;
constexpr float TIP_SWAP_SECONDS = 1;

// From a point view's corner: puts the fingertip on its centre.
constexpr Vec2 FINGER_OFFSET{23, 18};
constexpr UI::Common::HandPace FINGER_PACE{.move = {.seconds = 2}, .holdSeconds = 0};

int PointUnderFinger() {
    // The touch usually lands on a part inside a point view, such as its dot or label, so the
    // search climbs through the parents until it meets the point itself.
    for (Element* element = UIRoot::inst().touchTarget(); element; element = element->parent()) {
        if (const auto* point = element->As<UIOneLinePoint>())
            return point->ptIndex;
    }
    return NO_POINT;
}

} // namespace

void PlayWindow::OnInit() {
    mirvel::PlayWindow::OnInit();
    _frmPlay = content<UIPlayFrame>();
    const std::string guideTip = OLGuideManager::inst().GetGuideTip(GameSltInfo::name, _level, _stage);
    _frmPlay->txtGuideTip->SetText(guideTip);
    _frmPlay->txtGuideTip->SetVisible(!guideTip.empty());
    // The points take their effects from these refs when they are hit, and Dispose releases them
    // again.
    OneLineAsset::inst().LoadAllAsset();
    GamePlayMonitor::GameStart();
    // Creates the link and point views. The tutorial hand is placed by point views, so
    // CheckFingleGuide has to come after this.
    _frmPlay->ShowPath();
    InitPlayControl();
    CheckFingleGuide();
}

void PlayWindow::InitPlayControl() {
    WireBottomBar(*_frmPlay->frmBottomArea);
    _frmPlay->frmGuide2->prefsKey = PrefsDef::SHOW_ONE_LINE_FAIL_GUIDE;
    _frmPlay->frmBottomArea->comAdTips->onClick.Add({this, [this] { _frmPlay->frmGuide2->CountPress(); }});
    _frmPlay->onTouchBegin.Add({this, &PlayWindow::OnTouchBegin});
    _frmPlay->onTouchMove.Add({this, &PlayWindow::OnTouchMove});
    _frmPlay->onTouchEnd.Add({this, &PlayWindow::OnTouchEnd});
    _oneLineModel.AddListener(OneLineEvent::TIP_COUNT_UPDATE, {this, &PlayWindow::OnTipCountUpdate});
    Message::AddListener(MsgType::OL_POINT_MAX_TIP_UPDATE, {this, &PlayWindow::OnPointMaxTipUpdate});
}

void PlayWindow::OnShown() {
    mirvel::PlayWindow::OnShown();
    Message::Send(MsgType::GAME_START);
}

void PlayWindow::Dispose() {
    SoundTool::inst().StopBGM();
    OneLineAsset::inst().ReleaseAllAsset();
    mirvel::PlayWindow::Dispose();
}

void PlayWindow::OnTouchBegin(UIEvent& touch) {
    // Leaving here keeps _isTouch false, so the moves that follow a press on one of the bars are
    // ignored as well.
    if (isGameEnd() || touch.target->IsWithin(_frmPlay->frmTop) || touch.target->IsWithin(_frmPlay->frmBottomArea))
        return;
    _isTouch = true;
    // A press on a point chooses the start only while the stroke has none. Later presses count as
    // a move, so tapping a neighbouring point can link it without a drag.
    if (const int point = PointUnderFinger(); point != NO_POINT && stroke().beginPtIndex() == NO_POINT)
        UpdateBeginPos(point);
    else
        OnTouchMove(touch);
}

void PlayWindow::OnTouchMove(UIEvent& touch) {
    if (_isTouch)
        FollowFinger(_frmPlay->frmPlayArea->RootToLocal(touch.position));
}

void PlayWindow::OnTouchEnd() {
    _isTouch = false;
    _frmPlay->HideMovingLine();
    // A start that was chosen but never led to a step is dropped, and the next touch can choose
    // another.
    if (stroke().lstPassIndex().empty())
        UpdateBeginPos(NO_POINT);
}

void PlayWindow::FollowFinger(Vec2 finger) {
    // A fast finger can cross several points between two touch events. Those are tried first, in
    // the order the stroke finds them, and the point under the finger comes last.
    for (int swept; (swept = stroke().FindSweptPoint(finger)) != NO_POINT;)
        TryPassPoint(swept);
    TryPassPoint(PointUnderFinger());
    // The step just taken may have won the game, and ShowWin has then hidden the moving line for
    // good.
    if (!isGameEnd())
        _frmPlay->ShowMovingLine(finger);
}

void PlayWindow::UpdateBeginPos(int ptIndex) {
    if (ptIndex == stroke().beginPtIndex())
        return;
    stroke().ChooseStart(ptIndex);
    ShowStroke();
    // Clearing the start needs the redraw above, but no hit animation and no sound.
    if (ptIndex == NO_POINT)
        return;
    _frmPlay->PointView(ptIndex).tHit->Play();
    // With the count at zero, the sound below is the first note of the scale.
    _continuousLinkCount = 0;
    PlayLinkSound(1);
}

void PlayWindow::TryPassPoint(int ptIndex) {
    const size_t shownCount = stroke().lstPassIndex().size();
    if (stroke().TryPassPoint(ptIndex))
        ShowNewSteps(shownCount);
}

void PlayWindow::ShowNewSteps(size_t shownCount) {
    // The first point of the stroke is the start, not a step, so it is skipped even when nothing
    // was shown before. With shownCount 0 and a stroke of 4, 7, 9, the points reached are 7 and 9.
    // The stroke must hold at least one point here, or the subspan would begin past its end.
    const std::span<const int> reached = std::span(stroke().lstPassIndex()).subspan(std::max<size_t>(shownCount, 1));
    ShowStroke();
    for (const int ptIndex : reached)
        _frmPlay->PointView(ptIndex).ShowHitEffect();
    PlayLinkSound(static_cast<int>(reached.size()));

    // Completion is tested first, so the step that wins never brings up the guide for a stuck
    // player.
    if (stroke().CheckIsComplete())
        Win();
    else if (!stroke().CheckHasLink(stroke().beginPtIndex()))
        _frmPlay->frmGuide2->Show();
}

void PlayWindow::ShowStroke() {
    // The frame draws the stroke itself; the hand and the pulsing hint depend on how far it has
    // come, so they are refreshed with it each time.
    _frmPlay->ShowStroke();
    UpdateFingerGuide();
    RefreshTipPointColor();
}

// Steps made at one moment all count, but only the highest of their notes is heard.
void PlayWindow::PlayLinkSound(int steps) {
    if (Time::now() - _lastLinkTime > OneLineDefine::CONTINUOUS_LINK_TIME)
        _continuousLinkCount = 0;
    _continuousLinkCount += steps;
    _lastLinkTime = Time::now();
    // The count may run past the last sound file, but the note stops there. Three steps that
    // follow two quick ones ask for note 5, or for the highest note if there are fewer.
    const int note = std::min(_continuousLinkCount, OneLineDefine::CONTINUOUS_LINK_SOUND_COUNT);
    SoundTool::inst().PlaySoundEffect("Sound/" + Format(OneLineDefine::SOUND_LINK, note));
}

void PlayWindow::Win() {
    // The finger is often still down at this moment, and its further moves must not reach the
    // stroke.
    _isTouch = false;
    if (BookWin())
        _frmPlay->ShowWin();
}

void PlayWindow::OnClickUndo() {
    _frmPlay->frmGuide2->Hide();
    if (stroke().UndoHandle())
        ShowStroke();
    // The play record counts each of this game's undos and resets twice.
    GamePlayMonitor::UndoOnce();
    GamePlayMonitor::UndoOnce();
    CountWheelTry();
}

void PlayWindow::OnClickReset() {
    // Taken before ResetHandle clears the stroke, because the replay in there reads it. It is
    // never more than the hints given: with 5 from the stroke and a tipCount of 3, it becomes 3.
    _oneLineModel.oldTipCount = std::min(stroke().GetOldTipCount(), _oneLineModel.tipCount());
    ResetHandle();
    _frmPlay->frmGuide2->CountPress(UIFailGuide::RESET_GUIDE_COUNT);
    GamePlayMonitor::ResetOnce();
    AdLabor::ShowResetInsert();
    CountWheelTry();
    GamePlayMonitor::ResetOnce();
}

void PlayWindow::OnClickHome() {
    if (!isGameEnd())
        mirvel::PlayWindow::OnClickHome();
}

void PlayWindow::ResetHandle() {
    stroke().Reset();
    // The empty stroke has to be drawn before the replay. The frame keeps pass lines by their
    // number alone, so lines of the old stroke would otherwise remain under the new one.
    ShowStroke();
    for (UIOneLinePoint* point : _frmPlay->points())
        point->chongzhi->Play();
    _continuousLinkCount = 0;

    // Puts back the part of the answer that oldTipCount covers. A replay that reaches two points
    // beyond the start sounds once, as note 2, and goes through the same checks as steps made by
    // hand.
    stroke().FollowAnswer(_oneLineModel.oldTipCount);
    if (!stroke().lstPassIndex().empty())
        ShowNewSteps(0);
}

// Not while the player is still being shown the reset button.
void PlayWindow::CountWheelTry() {
    if (_frmPlay->frmGuide2->count() >= UIFailGuide::RESET_GUIDE_COUNT)
        AddRouletteTryCount();
}

bool PlayWindow::OnClickTip() {
    // A refusal leaves the board untouched. The numbers on the points are not written here but in
    // OnTipCountUpdate.
    if (!_oneLineModel.AddTipHandle())
        return false;
    ResetHandle();
    return true;
}

void PlayWindow::OnTipCountUpdate(const Payload& oldCount) {
    // The payload is the count before the change, so going from 2 to 4 reveals steps 3 and 4.
    StartRoutine(this, ShowTipIndex(std::any_cast<int>(oldCount) + 1, _oneLineModel.tipCount()));
}

Routine PlayWindow::ShowTipIndex(int fromStep, int toStep) {
    // A copy, because the routine sleeps between steps and must not depend on the model's vector
    // staying in place.
    const std::vector<int> answer = _oneLineModel.pathData().lstResultPath;
    for (int step = fromStep; step <= toStep && step <= std::ssize(answer); ++step) {
        _frmPlay->PointView(answer[step - 1]).ActiveTip(step);
        co_await Seconds(TIP_REVEAL_SECONDS);
    }
}

void PlayWindow::RefreshTipPointColor() {
    for (UIOneLinePoint* point : _frmPlay->points())
        point->UpdateTipState(_oneLineModel.NextTipStep());
}

void PlayWindow::OnPointMaxTipUpdate() {
    // One timer serves all points. Each further message finds its id set and adds no second one,
    // which would make the numbers swap too often.
    if (_timeIdSwapTip == 0)
        _timeIdSwapTip = TimeManager::Add(TIP_SWAP_SECONDS, {this, &PlayWindow::OnTipSwap}, true);
}

void PlayWindow::OnTipSwap() {
    for (UIOneLinePoint* point : _frmPlay->points())
        point->SwapTip();
}

void PlayWindow::CheckFingleGuide() {
    const bool isFirstStage = GameSltInfo::name == GameName::ONE_LINE && _level == 1 && _stage == 1;
    if (!isFirstStage || _oneLineModel.pathData().lstResultPath.empty())
        return;
    // The finger guide follows lstResultPath step by step, so it is set up only on a first stage
    // that has an answer.
    _oneLineModel.ForceAnswer();
    _frmPlay->txtGoal->SetVisible(true);
    _guideFinger = _frmPlay->frmPlayArea->AddChild(UICommonGuideFrame::CreateInstance());
    _guideFinger->name = "finger";
    UpdateFingerGuide();
}

void PlayWindow::UpdateFingerGuide() {
    if (!_guideFinger)
        return;
    // The old movement goes first, both to make room for the next one and because the hand may be
    // disposed below.
    _tweenFinger.Kill();
    const std::vector<int>& answer = _oneLineModel.pathData().lstResultPath;
    // Before the first step the hand shows the way from answer[0] to answer[1]. In an answer of
    // four points the last movement is from answer[2] to answer[3]; at 4 the hand is disposed, and
    // the weak reference makes later calls return at the top.
    if (const int next = std::max(stroke().tipPointIndex(), 1); next < std::ssize(answer))
        UpdateFingerTween(answer[next - 1], answer[next]);
    else
        _guideFinger->Dispose();
}

void PlayWindow::UpdateFingerTween(int tipBeginIndex, int tipEndIndex) {
    const Vec2 from = _frmPlay->PointView(tipBeginIndex).position() + FINGER_OFFSET;
    const Vec2 to = _frmPlay->PointView(tipEndIndex).position() + FINGER_OFFSET;
    _tweenFinger = _guideFinger->Demonstrate({from, to}, FINGER_PACE);
}

} // namespace mirvel::one_stroke
