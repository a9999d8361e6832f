/*
 * Drives a round from the opening fade to the win. Touch events only record the finger's state and
 * pick up a path; a fast timer then reads the finger's position and offers the nearest cell to the
 * rules. An accepted move ends in ShowProgress, which redraws, updates the guide and tests for a
 * win. Going backwards runs a tween that shortens the path cell by cell, with touches off until it
 * ends. StartPlay must come first, since it creates the board that the rest uses.
 */
#include "games/colorfill/view/PathWindow.h"

#include "framework/sound/SoundTool.h"
#include "framework/time/TimeManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::colorfill {
namespace {

// Both last as long as the cells take to appear.
constexpr float OPENING_SECONDS = 0.8f;
constexpr float RESET_SECONDS = 1;

constexpr float POLL_SECONDS = 0.01f;
constexpr float CUT_BACK_SECONDS_PER_CELL = 0.03f;

} // namespace

void PathWindow::StartPlay(const BoardView::Layout& layout, UI::Common::UIBottomAreaFrame& bottomBar) {
    InitView(layout);
    // The index is captured by value because the handler outlives the loop variable.
    for (const PointStruct& point : rules().model().lstGridPoint)
        _board->cell(point.idx).onTouchBegin.Add({this, [this, index = point.idx] { OnGridTouchBegin(index); }});
    contentPane()->onTouchBegin.Add({this, &PathWindow::OnTouchBegin});
    contentPane()->onTouchEnd.Add({this, &PathWindow::OnTouchEnd});
    Message::AddListener(MsgType::MENU_OPEN, {this, &PathWindow::StopCountdown});
    Message::AddListener(MsgType::MENU_CLOSE, {this, &PathWindow::StartCountdown});
    WireBottomBar(bottomBar);

    GamePlayMonitor::GameStart();
    CheckGuide();
    StartCountdown();
    IgnoreTouchesFor(OPENING_SECONDS);
}

void PathWindow::InitView(const BoardView::Layout& layout) {
    // The board has to exist before the first draw, because SetGridColor reaches its cells through
    // board().
    _board.emplace(layout, rules().model());
    DrawAllGridColor();
    _board->RandomFadeIn();
    OnFingerActive();
}

void PathWindow::OnShown() {
    PlayWindow::OnShown();
    Message::Send(MsgType::GAME_START);
}

void PathWindow::IgnoreTouchesFor(float seconds) {
    contentPane()->SetTouchable(false);
    TimeManager::Add(seconds, {this, [this] { contentPane()->SetTouchable(true); }});
}

void PathWindow::StartCountdown() {
    // Removing the poll first means that a second start cannot leave two running.
    StopCountdown();
    // Closing the menu after a win must not bring the finger following back.
    if (isGameEnd())
        return;
    OnCountdownStart();
    TimeManager::Add(POLL_SECONDS, {this, &PathWindow::UpdateTouchPos}, true);
}

void PathWindow::StopCountdown() {
    TimeManager::Remove({this, &PathWindow::UpdateTouchPos}, true);
}

void PathWindow::DrawAllGridColor() {
    for (const PointStruct& point : rules().model().lstGridPoint) {
        // A painted cell must not go on fading in, while an empty one may finish its fade.
        if (point.IsPainted())
            _board->Stop(point.idx, "tFadeIn");
        SetGridColor(point);
    }
}

void PathWindow::ShowProgress() {
    DrawAllGridColor();
    CheckGuide();
    // BookWin is asked only about a complete level, and the win effects run only if it agrees.
    if (rules().model().IsCompleteLevel() && BookWin())
        OnLevelCompletedHandle();
}

void PathWindow::PlaySound(std::string_view sound) const {
    SoundTool::inst().PlaySoundEffect(_soundFolder + std::string(sound));
}

void PathWindow::OnTouchBegin() {
    _touchState = TouchState::TouchBegin;
    _isUndidInCurrTouch = false;
}

void PathWindow::OnTouchEnd() {
    _touchState = TouchState::TouchEnd;
    OnGridTouchEnd();
}

void PathWindow::OnGridTouchEnd() {
    // With nothing selected, UpdateTouchPos leaves early, so this ends the drag.
    rules().ClearSelection();
    OnFingerActive();
}

void PathWindow::OnGridTouchBegin(int index) {
    OnFingerActive();
    PathModel& model = rules().model();
    PointStruct& point = model.lstGridPoint[index];
    if (!rules().CanPickUp(point))
        return;
    // Touching the middle of a path cuts it back to that cell.
    TweenClearColorPoint(point);
    _board->Shake4Snake(model.lstColorPoint[point.colorType]);
}

// A cut-back counts on its path staying as it is, so the finger waits for it.
void PathWindow::UpdateTouchPos() {
    const PointStruct* selected = rules().selected();
    if (_touchState == TouchState::TouchEnd || !selected || _clearColorTweener.IsPlaying())
        return;
    const Vec2 finger = UIRoot::inst().touchPosition();
    // The offset from the selected cell's centre goes along so that the rules can weigh the
    // finger's direction as well as the cell.
    if (const std::optional<int> index = _board->GetNearestGrid(*selected, finger))
        OnGridTouchOver(rules().model().lstGridPoint[*index], finger - _board->CenterOf(selected->idx));
}

void PathWindow::OnGridTouchOver(PointStruct& point, Vec2 fingerOffset) {
    OnFingerActive();
    // Moving onto the previous cell takes a step back, so it is tested before the rules are asked
    // to paint.
    if (&point == rules().selected()->lastPoint)
        return StepBackTo(point);
    if (!rules().CreateNewColorPoint(point, fingerOffset))
        return;
    PlaySound("move");
    _board->CancleShake(rules().model().lstColorPoint[rules().selected()->colorType]);
    _board->Play(rules().selected()->idx, "tGrow");
    ShowProgress();
}

void PathWindow::StepBackTo(PointStruct& point) {
    TweenClearColorPoint(point);
    // The exchange returns the old flag, so several steps back within one touch count as one try.
    if (!std::exchange(_isUndidInCurrTouch, true))
        AddRouletteTryCount();
}

void PathWindow::TweenClearColorPoint(PointStruct& point) {
    const PointPath& path = rules().model().lstColorPoint[point.colorType];
    // In a path of five cells touched at index 1, last is 4 and end is 1, so the cut takes 3 times
    // 0.03, or 0.09 seconds.
    const int last = static_cast<int>(path.size()) - 1;
    const int end = static_cast<int>(std::ranges::find(path, &point) - path.begin());
    rules().ClearColorPoint(*path.back());
    contentPane()->SetTouchable(false);
    // Only the colour and position reach each step; CutBackTo looks the path up again because it
    // shrinks on the way.
    _clearColorTweener =
        Tween::Value(this, last, end, {.seconds = (last - end) * CUT_BACK_SECONDS_PER_CELL, .ease = Ease::Linear},
                     [this, colour = point.colorType](int position) { CutBackTo(colour, position); })
            .OnComplete({this, &PathWindow::OnCutBackEnd});
}

void PathWindow::CutBackTo(ColorType colour, int position) {
    const PointPath& path = rules().model().lstColorPoint[colour];
    // With five cells, position 4 leaves nothing to remove. This also skips a position that the
    // tween reports twice.
    if (position + 1 >= std::ssize(path))
        return;
    // Walks to the end of the path, so if the tween jumps from 4 to 2, cells 3 and 4 both fade in.
    // It must run before the clear, which takes them off the path.
    for (const PointStruct* removed = path[position + 1]; removed; removed = removed->nextPoint)
        _board->Play(removed->idx, "tFadeIn");
    rules().ClearColorPoint(*path[position]);
    PlaySound("clear");
    DrawAllGridColor();
}

// After a mere tap nothing may stay selected, or the next touch on an empty cell would paint.
void PathWindow::OnCutBackEnd() {
    // A tween that ends after a win must leave the board locked.
    contentPane()->SetTouchable(!isGameEnd());
    if (_touchState == TouchState::TouchEnd)
        rules().ClearSelection();
}

// These games count a reset twice.
void PathWindow::OnClickReset() {
    // The model goes back first, so that the redraw and the guide see the starting board.
    rules().Reset();
    GamePlayMonitor::ResetOnce();
    DrawAllGridColor();
    _board->PlayResetFadeIn();
    IgnoreTouchesFor(RESET_SECONDS);
    CheckGuide();
    BookReset();
}

void PathWindow::OnLevelCompletedHandle() {
    // Locks the board before the effects; StartCountdown and OnCutBackEnd both check isGameEnd and
    // keep it that way.
    contentPane()->SetTouchable(false);
    StopCountdown();
    _board->Pulse();
    for (const auto& [colour, path] : rules().model().lstColorPoint)
        _board->Shake4Snake(path);
}

} // namespace mirvel::colorfill
