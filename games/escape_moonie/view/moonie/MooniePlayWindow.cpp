/*
 * Turns swipes into slides over the board and shows each step through the view. `_activity` is the
 * gate: slides, reset, hint and home go ahead only while it is Idle, and EndMove or
 * ResetMaxCallBack opens it again. Reset and hint share the `tReset` transition, whose hooks wipe
 * the board and bring the trail back. A hint also starts a routine beside that transition, so its
 * waits have to stay in step with the hooks.
 */
#include "games/escape_moonie/view/moonie/MooniePlayWindow.h"
#include "games/escape_moonie/model/moonie/AutomaticFindPath.h"
#include "games/escape_moonie/model/moonie/MoonieFiles.h"

#include "UI/Moonie/BottomAreaFrame.h"
#include "UI/Moonie/MooniePlayFrame.h"
#include "framework/sound/SoundTool.h"
#include "games/escape_moonie/view/moonie/UIimaPlayer.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/roulette/RouletteModel.h"
#include "ui/common/effects/UIFinishEffectFrame.h"

namespace mirvel::moonie {
namespace {

// Finger travel has to exceed this along its longer axis before a slide starts.
constexpr float SWIPE_UNITS = 10;
constexpr float SWIPE_ACTION_DISTANCE = 30;
constexpr float STEP_SECONDS = 0.02f;
constexpr float GLIDE_SECONDS = 0.033f; // A step's wait, in whole frames.

// Both follow the hooks of tReset: the board is wiped before the first is over, and back before the second.
constexpr float HINT_REPAINT_SECONDS = 0.2f;
// Counted from the end of the repaint wait, so a replay begins about 0.2 + 0.5 = 0.7 seconds after
// the hint is asked for.
constexpr float HINT_REPLAY_SECONDS = 0.5f;
constexpr float HINT_PAUSE_SECONDS = 0.5f;
constexpr int SLIDES_PER_HINT = 5;

constexpr int SHOW_TURNTABLE_NUM = 3;

// The longer axis decides, and y grows downwards. With a threshold of 10, {10, 4} gives NONE, {12,
// -5} gives RIGHT, and the tie {12, 12} goes to the vertical and gives DOWN.
MoveDirection DirectionOf(Vec2 travel, float threshold) {
    if (std::max(std::abs(travel.x), std::abs(travel.y)) <= threshold)
        return MoveDirection::NONE;
    if (std::abs(travel.x) > std::abs(travel.y))
        return travel.x > 0 ? MoveDirection::RIGHT : MoveDirection::LEFT;
    return travel.y > 0 ? MoveDirection::DOWN : MoveDirection::UP;
}

// Every third setback offers the prize wheel.
void CountSetback(int& count) {
    if (++count < SHOW_TURNTABLE_NUM)
        return;
    count = 0;
    RouletteModel::inst().SetTryCount(SHOW_TURNTABLE_NUM);
}

} // namespace

void MooniePlayWindow::OnInit() {
    PlayWindow::OnInit();
    _frmMooniePlay = content<UI::Moonie::UIMooniePlayFrame>();
    // The view and the guide are built before input is wired, because the handlers and hooks use
    // them.
    InitView();
    InitControl();
    GamePlayMonitor::GameStart();
}

void MooniePlayWindow::InitView() {
    _view.emplace(*_frmMooniePlay, _board);
    _frmMooniePlay->tStartGame->Play();
    // On other stages `_guide` stays empty, so each use of it has to check first.
    if (GameSltInfo::mode == GameMode::EASY && GameSltInfo::num <= GUIDED_STAGES) {
        _guide.emplace(*_frmMooniePlay->frmPlayAreaNoMove);
        _frmMooniePlay->txtLesson->SetVisible(true);
    }
}

void MooniePlayWindow::InitControl() {
    _swipeGesture.emplace(*_frmMooniePlay);
    _swipeGesture->actionDistance = SWIPE_ACTION_DISTANCE;
    _swipeGesture->onMove.Add({this, &MooniePlayWindow::OnSwipeGestureMove});
    _swipeGesture->onEnd.Add({this, &MooniePlayWindow::OnSwipeGestureEnd});
    WireBottomBar(*_frmMooniePlay->frmBottomArea);
    _frmMooniePlay->tReset->SetHook("small", {this, &MooniePlayWindow::ResetSmallCallBack});
    _frmMooniePlay->tReset->SetHook("max", {this, &MooniePlayWindow::ResetMaxCallBack});
}

void MooniePlayWindow::OnSwipeGestureMove() {
    _swipeTravel = _swipeGesture->travel();
    // Measured from where the last slide ended, not from the press, so one long swipe can make
    // several slides. If a slide ends at a travel of {40, 0}, moving on to {40, 15} leaves 15
    // downwards and starts the next one.
    TrySlide(DirectionOf(_swipeTravel - _vecFinglePos, SWIPE_UNITS));
}

void MooniePlayWindow::OnSwipeGestureEnd() {
    // If the finger lifts during a slide, EndMove copies this zero, and the next press is measured
    // from its own start.
    _swipeTravel = _vecFinglePos = {};
}

// For one slide a swipe, however short, in place of OnSwipeGestureMove. Not wired.
void MooniePlayWindow::OnSwipeGestureAction() {
    TrySlide(DirectionOf(_swipeGesture->travel(), 0));
}

void MooniePlayWindow::TrySlide(MoveDirection direction) {
    // The guide is asked last, so it judges only real directions that come while the window is
    // idle.
    if (isBusy() || direction == MoveDirection::NONE || (_guide && !_guide->Admit(direction)))
        return;
    StartRoutine(this, StartMove(direction));
}

Routine MooniePlayWindow::StartMove(MoveDirection direction) {
    _activity = Activity::Sliding;
    const CellPath path = _board.FindPath(direction);
    // The first cell is where the figure already stands. A path of one cell therefore makes no
    // sound and no bump, yet still reaches EndMove, which lifts the busy state and restarts the
    // swipe's measure.
    for (size_t index = 1; index < path.size(); ++index) {
        StepOn(path[index]);
        co_await Seconds(STEP_SECONDS);
    }
    if (path.size() > 1)
        StopAnim(direction);
    EndMove();
}

void MooniePlayWindow::StepOn(IVec2 cell) {
    // The board moves first: ShowStep is given no cell and shows the state the board is then in.
    _board.StepOn(cell);
    _view->ShowStep(GLIDE_SECONDS);
}

void MooniePlayWindow::StopAnim(MoveDirection direction) {
    SoundTool::inst().PlaySoundEffect(MoonieModel::inst().cilMove);
    _view->player().Bump(direction);
}

void MooniePlayWindow::EndMove() {
    _vecFinglePos = _swipeTravel;
    // Complete is not left again in this window, so later swipes, resets and hints are refused.
    _activity = _board.IsComplete() ? Activity::Complete : Activity::Idle;
    if (_activity != Activity::Complete)
        return;
    if (_guide)
        _guide->ReleaseFingerGuide();
    ShowFinishEffect();
    BookWin();
}

void MooniePlayWindow::ShowFinishEffect() {
    _frmMooniePlay->frmFinish->SweepOver(*_frmMooniePlay->frmPlayArea, *_frmMooniePlay->frmFinish->tliuguang);
}

void MooniePlayWindow::OnClickHome() {
    if (!isBusy())
        PlayWindow::OnClickHome();
}

void MooniePlayWindow::OnClickUndo() {
    GamePlayMonitor::UndoOnce();
}

void MooniePlayWindow::OnClickReset() {
    if (isBusy())
        return;
    AdLabor::ShowResetInsert();
    // `_hintedSteps` is kept, so a hint after a reset still goes further than the hint before it.
    _stepNoNum = 0;
    CountSetback(_resetNum);
    if (_guide)
        _guide->Restart();
    PlayAgainAnim(Activity::Resetting);
}

bool MooniePlayWindow::OnClickTip() {
    if (isBusy())
        return false;
    // The transition and the routine run side by side: the "small" hook wipes the board while
    // AgainInit waits to repaint it.
    PlayAgainAnim(Activity::Hinting);
    StartRoutine(this, AgainInit());
    return true;
}

void MooniePlayWindow::PlayAgainAnim(Activity reason) {
    _activity = reason;
    _view->player().lineShow();
    _frmMooniePlay->tReset->Play();
    GamePlayMonitor::ResetOnce();
}

// Runs inside both a reset and a hint. Refresh comes last, so that it shows the wiped board with
// the new figure and paint.
void MooniePlayWindow::ResetSmallCallBack() {
    _board.Reset();
    _view->InitPlyer();
    _view->Refresh();
}

void MooniePlayWindow::ResetMaxCallBack() {
    _view->player().SetTrailShown(true);
    // During a hint the activity stays Hinting, because the replay is still to come; EndMove ends
    // it.
    if (_activity == Activity::Resetting)
        _activity = Activity::Idle;
}

Routine MooniePlayWindow::AgainInit() {
    co_await Seconds(HINT_REPAINT_SECONDS);
    // Repaints what earlier hints have shown, without animation. With 7 hinted steps it takes
    // cells 1 to 7, and the replay goes on with 8; on the first hint it does nothing. Before the
    // wipe this would be lost.
    for (size_t step = 1; step <= _hintedSteps; ++step)
        _board.StepOn(_level.pathInfo[step]);
    _view->Refresh();
    co_await Seconds(HINT_REPLAY_SECONDS);
    StartRoutine(this, HintDataFindPath());
}

// A turn just before the last cell does not count, so the last hint is never a single step.
Routine MooniePlayWindow::HintDataFindPath() {
    const CellPath& path = _level.pathInfo;
    const bool hasMore = _hintedSteps + 1 < path.size();
    const int paintedBefore = _board.paintedCount();
    // A slide ends at a turn or at the last cell. In a path of six cells that turns at index 2 and
    // index 4, index 2 ends the first slide, index 4 is passed over, and index 5 ends the second.
    // `_hintedSteps` moves along with the loop, so the next hint resumes there.
    for (int slides = 0; slides < SLIDES_PER_HINT && _hintedSteps + 1 < path.size();) {
        const size_t at = ++_hintedSteps;
        StepOn(path[at]);
        const MoveDirection arrival = DirectionBetween(path[at - 1], path[at]);
        const bool turns = at + 2 < path.size() && DirectionBetween(path[at], path[at + 1]) != arrival;
        if (turns || at + 1 == path.size()) {
            ++slides;
            StopAnim(arrival);
        }
        co_await Seconds(turns ? HINT_PAUSE_SECONDS : STEP_SECONDS);
    }
    // The count before was taken after the repaint, so only cells new in this hint matter. A hint
    // asked for when the answer is used up is no setback.
    if (hasMore && _board.paintedCount() == paintedBefore)
        CountSetback(_stepNoNum);
    EndMove();
}

// Wins the stage by painting it from the top down. Not wired.
Routine MooniePlayWindow::PaintAllRows() {
    _activity = Activity::Sliding;
    const MoonieLattice& lattice = _board.lattice();
    for (int row = 0; row < lattice.size().y; ++row) {
        for (int column = 0; column < lattice.size().x; ++column) {
            if (lattice.IsFloor({column, row}))
                _board.StepOn({column, row});
        }
        // Once a row, so a board of ten rows takes about 0.2 seconds.
        _view->Refresh();
        co_await Seconds(STEP_SECONDS);
    }
    EndMove();
}

// Searches this stage's answer afresh, in the background, and writes both to the level maker's folder. Not wired.
void MooniePlayWindow::SaveFoundPath() {
    // The name is copied now, because another stage may be selected by the time the search ends.
    const auto save = [this, name = GameSltInfo::key()](const FoundPath& found) {
        if (MoonieFiles::Save(name, {_level.levelData, found.path}))
            Log::Info("@MooniePlayWindow saved {}", name);
    };
    StartRoutine(this, AutomaticFindPath::FindInBackground(_level.levelData, {this, save}));
}

} // namespace mirvel::moonie
