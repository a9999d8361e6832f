#pragma once

#include <optional>

#include "games/sudoku/model/SudokuEditQueue.h"
#include "games/sudoku/model/SudokuPlayRecord.h"
#include "games/sudoku/view/SudokuGuideProxy.h"
#include "games/sudoku/view/SudokuHintFlow.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::Sudoku {
class UISudokuWindow;
} // namespace mirvel::UI::Sudoku

namespace mirvel::sudoku {

// The play screen of one stage. It owns the board, the clock, the hint flow and the lesson, keeps the unfinished play
// saved, and books the win with its own seconds. Every change of the board ends in SaveQueue.
class SudokuWindow : public PlayWindow {
public:
    // A play that is left before this many seconds leaves no record.
    static constexpr int SAVE_START_TIME = 15;

    explicit SudokuWindow(SudokuStage stage);
    void Dispose() override;

    // For the hint flow and the lesson.
    const SudokuStage& stage() const { return _stage; }
    Sudoku& sudoku() { return _sudoku; }
    SudokuBoardView& board() { return *_board; }
    UI::Sudoku::UISudokuWindow& uiPanel() const { return *_uiPanel; }
    void Select(int index);
    void FillNum(int index, int inputNum);
    // Remembers the board, lets the lesson judge it, saves it and shows it.
    void SaveQueue(bool checkGuide = true);
    void CountTip() { ++_useTipsCnt; }
    // Keeps touches off while something is being shown. A won board stays locked.
    void SetLocked(bool locked);

    // No button leads to these.
    void OnUndoClick();
    void OnRedoClick();
    void OnMarkClick();
    void OnHomeClick();
    // Ends the lesson's hold on the board, also between two steps.
    void ReleaseGuide();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnClickReset() override;

private:
    void InitListeners();
    void InitControls();
    void ShowPlayFrame();
    void Reset(bool checkGuide);
    void CheckContinue();
    void ContinueGame(const SudokuPlayRecord& record);
    void SavePlayRecord() const;
    void RemovePlayRecord() const;

    void OnTimerTick();
    void OnStopClick();
    void SetPaused(bool paused);

    int selectedIndex() const;
    void OnNodeClick();
    void OnInputClick(UIEvent& event);
    void ToggleCandidate(int index, int candidate);
    void OnClearClick();
    void OnTipClose(int filledIndex);
    void CheckIndexArea(int index, bool playSound);
    bool CheckComplete();
    void BookCompletion() const;

    void RefreshView();
    void RefreshCtrlView();
    void RefreshClock();
    void RenderNode(int index, SudokuBoardView::Cell& cell) const;
    void RenderInputNum(int index, Element& item) const;
    bool CanInput(int digit) const;

    const SudokuStage _stage;
    const int _level;    // The mode, from 1.
    const int _stageNum; // From 1.
    Sudoku _sudoku;
    SudokuEditQueue _editQueue;
    int _useSeconds = 0;
    int _useTipsCnt = 0;
    int _resetCount = 0;
    bool _isTimerStop = false;
    bool _isComplete = false;

    UI::Sudoku::UISudokuWindow* _uiPanel = nullptr;
    std::optional<SudokuBoardView> _board;
    std::optional<SudokuGuideProxy> _proxyGuide; // Only in a lesson.
    SudokuHintFlow _hintFlow{*this};
};

} // namespace mirvel::sudoku
