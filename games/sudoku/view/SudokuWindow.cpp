// The course of a play: opening, continuing, the clock and the win. The board's input is in SudokuWindowBoard.cpp.
#include "games/sudoku/view/SudokuWindow.h"

#include "framework/sound/SoundTool.h"
#include "framework/text/GameText.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeTool.h"
#include "games/sudoku/model/SudokuModel.h"
#include "games/sudoku/view/UISudokuWindow.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/store_ads/AdLabor.h"
#include "ui/common/Game.h"
#include "ui/toolkit/motion/UITimers.h"

namespace mirvel::sudoku {
namespace {

constexpr float TICK_SECONDS = 1;
constexpr int ENDLESSLY = 0;
constexpr float FINISH_DELAY_SECONDS = 2;
// With 81 cells this is index 40, the middle of the board.
constexpr int CENTER_CELL = CELL_COUNT / 2;

} // namespace

// _sudoku is built from _stage.code, which works because _stage is declared before it. Level and
// number are copied, so a later selection in GameSltInfo doesn't change this play.
SudokuWindow::SudokuWindow(SudokuStage stage)
    : _stage(std::move(stage)), _level(GameSltInfo::level()), _stageNum(GameSltInfo::num), _sudoku(_stage.code) {}

void SudokuWindow::Dispose() {
    SoundTool::inst().StopBGM();
    PlayWindow::Dispose();
}

void SudokuWindow::OnInit() {
    PlayWindow::OnInit();
    _uiPanel = content<UI::Sudoku::UISudokuWindow>();
    _board.emplace(*_uiPanel->frmPlay->lstNode, SudokuBoardView::Renderer{this, &SudokuWindow::RenderNode});
    if (SudokuGuideProxy::IsLessonSelected())
        _proxyGuide.emplace(*this);
    _uiPanel->frmPlay->frmGuide->SetVisible(_proxyGuide.has_value());
    InitListeners();
    InitControls();
}

void SudokuWindow::OnShown() {
    PlayWindow::OnShown();
    GameAnalytics::inst().SendGameStartEvent(GameName::SUDOKU, _level, _stageNum);
    // This goes through SaveQueue, yet a stored record survives it: _useSeconds is still 0, below
    // SAVE_START_TIME, so nothing is written. The lesson isn't asked here, since ShowPlayFrame
    // starts it.
    Reset(false);
    UITimers::inst().Add(TICK_SECONDS, ENDLESSLY, {this, &SudokuWindow::OnTimerTick});
    // Comes after Reset, which would otherwise wipe a restored board.
    CheckContinue();
    TimeManager::CallLater({this, &SudokuWindow::ShowPlayFrame});
    Message::Send(MsgType::GAME_START);
}

void SudokuWindow::InitListeners() {
    Message::AddListener(MsgType::SUDOKU_TIP_CLOSE,
                         {this, [this](const Payload& cell) { OnTipClose(std::any_cast<int>(cell)); }});
    Message::AddListener(MsgType::SUDOKU_CONTINUE, {this, [this] { SetPaused(false); }});
    // The menu only stops the clock; unlike SetPaused it doesn't cover the board.
    Message::AddListener(MsgType::MENU_OPEN, {this, [this] { _isTimerStop = true; }});
    for (const MsgType closed : {MsgType::MENU_CLOSE, MsgType::SUDOKU_GUIDE_CLOSE})
        Message::AddListener(closed, {this, [this] { _isTimerStop = false; }});
}

void SudokuWindow::InitControls() {
    _uiPanel->frmPlay->lstNode->onClickItem.Add({this, &SudokuWindow::OnNodeClick});
    _uiPanel->lstInputNum->itemRenderer = {this, &SudokuWindow::RenderInputNum};
    _uiPanel->lstInputNum->onClickItem.Add({this, &SudokuWindow::OnInputClick});
    _uiPanel->btnClear->onClick.Add({this, &SudokuWindow::OnClearClick});
    _uiPanel->btnReplay->onClick.Add({this, &SudokuWindow::OnClickReset});
    _uiPanel->btnNote->onChanged.Add({this, &SudokuWindow::RefreshCtrlView});
    _uiPanel->lblTimer->onClick.Add({this, &SudokuWindow::OnStopClick});
    _uiPanel->comAdTips->calleeDelayInvoke = {this, [this](const Action& charge) { _hintFlow.OnTipClick(charge); }};
    // The button enables itself whenever the player can pay, so a lesson disables a group around it.
    _uiPanel->gHint->SetEnabled(!_proxyGuide);
}

void SudokuWindow::ShowPlayFrame() {
    _uiPanel->frmPlay->SetVisible(true);
    if (_proxyGuide) {
        _proxyGuide->Guide(_sudoku);
        // Guide can change which cells are open, and RenderNode reads that only when the board is
        // drawn again.
        RefreshView();
    }
}

void SudokuWindow::ReleaseGuide() {
    if (!_proxyGuide)
        return;
    // Must go before the refresh: without a lesson RenderNode enables every cell. The unlock then
    // lifts a hold that a lesson step may have left.
    _proxyGuide.reset();
    SetLocked(false);
    RefreshView();
}

void SudokuWindow::OnHomeClick() {
    WindowManager::CloseAllWindow();
    LobbyUtils::GoToLobby();
}

void SudokuWindow::SetLocked(bool locked) {
    _uiPanel->SetTouchable(!locked && !_isComplete);
}

// The clock keeps its seconds.
void SudokuWindow::Reset(bool checkGuide) {
    if (_proxyGuide)
        _proxyGuide->Reset();
    _useTipsCnt = 0;
    _sudoku.Reset();
    // Cleared before SaveQueue, so that the fresh board becomes the first entry and undo can't
    // reach the play before it.
    _editQueue.Clear();
    SaveQueue(checkGuide);
    RefreshClock();
}

void SudokuWindow::OnClickReset() {
    const auto replay = [this] {
        RemovePlayRecord();
        // From 15 seconds on, this at once saves the emptied board in place of the record just
        // removed, because the clock isn't set back.
        Reset(true);
        ++_resetCount;
        GamePlayMonitor::ResetOnce();
        AdLabor::ShowResetInsert();
    };
    Game::ShowAskWindow(GameText::SUDOKU_2(), {this, replay});
}

void SudokuWindow::CheckContinue() {
    const std::optional<SudokuPlayRecord> record = SudokuModel::inst().GetSudokuPlayRecord(_level, _stageNum);
    if (!record)
        return;
    const auto startAfresh = [this] {
        RemovePlayRecord();
        _isTimerStop = false;
    };
    // The clock waits while the question is open, and both answers start it again.
    _isTimerStop = true;
    // The record is copied into the callback, which runs after this method has returned.
    Game::ShowAskWindow(GameText::SUDOKU_7(), {this, [this, record] { ContinueGame(*record); }}, {this, startAfresh});
}

void SudokuWindow::ContinueGame(const SudokuPlayRecord& record) {
    // The counts and seconds are restored before SaveQueue, which writes them straight back into
    // the record.
    _useSeconds = record.iUseTime;
    _useTipsCnt = record.iUseTipsCnt;
    _resetCount = record.resetCount;
    _isTimerStop = false;
    record.RestoreNodes(_sudoku);
    _editQueue.Clear();
    SaveQueue();
    RefreshClock();
    CheckComplete(); // The player may have left while a hint explained the last digit.
}

void SudokuWindow::SavePlayRecord() const {
    // A play left at 14 seconds isn't stored, one left at 15 is.
    if (_useSeconds >= SAVE_START_TIME)
        SudokuModel::inst().SavePlayRecord(_sudoku, _level, _stageNum, _useSeconds, _useTipsCnt, _resetCount);
}

void SudokuWindow::RemovePlayRecord() const {
    SudokuModel::inst().RmovePlayRecord(_level, _stageNum);
}

void SudokuWindow::OnTimerTick() {
    // The last test keeps the signed counter from overflowing.
    if (_isTimerStop || _isComplete || _useSeconds == std::numeric_limits<int>::max())
        return;
    ++_useSeconds;
    // Saved on each counted second, so the stored time keeps up even when the board doesn't
    // change.
    SavePlayRecord();
    RefreshClock();
}

void SudokuWindow::RefreshClock() {
    _uiPanel->lblTimer->SetTitle(TimeTool::FormatSecondToMMSS(_useSeconds, "{0}:{1}"));
}

void SudokuWindow::OnStopClick() {
    SetPaused(true);
    WindowManager::Open(WindowId::SUDOKU_STOP);
}

// The lesson's frame and label are hidden with the digits and come back only if a lesson is still
// running.
void SudokuWindow::SetPaused(bool paused) {
    const bool showLesson = _proxyGuide && !paused;
    _uiPanel->frmPlay->gTipLabel->SetVisible(showLesson);
    _uiPanel->frmPlay->frmGuide->SetVisible(showLesson);
    _board->SetCovered(paused);
    _isTimerStop = paused;
}

void SudokuWindow::OnTipClose(int filledIndex) {
    // The win is checked first: once the whole board celebrates, the single areas are skipped.
    if (!CheckComplete() && filledIndex != NO_CELL)
        CheckIndexArea(filledIndex, true);
}

bool SudokuWindow::CheckComplete() {
    if (!_stage.IsSolved(_sudoku))
        return false;
    // Later calls still report the win, but the sound, the animation and the booking happen once.
    if (std::exchange(_isComplete, true))
        return true;
    // Comes after _isComplete is set, so that a later SetLocked(false) can't open the board again.
    SetLocked(true);
    SoundTool::inst().PlaySoundEffect("Sound/finish");
    _board->PlayCompleteAll(selectedIndex() == NO_CELL ? CENTER_CELL : selectedIndex());
    // Nothing brings the record back through the clock, as OnTimerTick returns once _isComplete is
    // set.
    RemovePlayRecord();
    BookCompletion();
    return true;
}

void SudokuWindow::BookCompletion() const {
    GameAnalytics::inst().SendGameEndEvent(GameName::SUDOKU, _level, _stageNum, _useSeconds, _useTipsCnt, _resetCount,
                                           0);
    Message::Send(MsgType::SHOW_GM_LOG, fmt::format("Sudoku ResetCount:{}", _resetCount));
    // A stage that was passed before sends neither message; MODE_CLEAR also needs this to be the
    // stage whose number equals the level's stageNum.
    if (!StageModel::inst().HasPassed(GameName::SUDOKU, ModeOf(_level), _stageNum)) {
        Message::Send(MsgType::STAGE_PASS);
        if (_stageNum == LobbyModel::inst().GetLevelInfo(ModeOf(_level), GameName::SUDOKU).stageNum)
            Message::Send(MsgType::MODE_CLEAR);
    }
    const GamePlayMonitor::Win win = GamePlayMonitor::BookWin(_useSeconds, _useTipsCnt);
    // Copies the values instead of `this`, and the timer below is bound to
    // GamePlayMonitor::play(), so the finish window doesn't need this window to be alive.
    const auto openFinish = [win, seconds = _useSeconds, level = _level, stage = _stageNum] {
        LobbyUtils::OpenFinishWindow(GameName::SUDOKU, seconds, level, stage, win.firstPass, win.oldLevel, win.oldExp);
    };
    // The brain effect is waited out as well: an effect of 1.5 seconds makes the delay 3.5.
    TimeManager::Add(FINISH_DELAY_SECONDS + win.brainEffectSeconds, {GamePlayMonitor::play(), openFinish});
}

} // namespace mirvel::sudoku
