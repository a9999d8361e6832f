#pragma once

#include <map>
#include <optional>

#include "framework/windows/WindowExtend.h"
#include "games/sudoku/model/solver/ISolution.h"
#include "games/sudoku/view/SudokuBoardView.h"

namespace mirvel::UI::Sudoku {
class UISudokuTipWindow;
} // namespace mirvel::UI::Sudoku

namespace mirvel::sudoku {

// Explains a step that the play window has already applied: first the observation on the board before it, then the
// conclusion on the board after it. However it closes, it sends SUDOKU_TIP_CLOSE with the filled cell or NO_CELL.
class SudokuTipWindow : public WindowExtend {
public:
    explicit SudokuTipWindow(SolutionPtr solution);
    void Dispose() override;

    const ISolution& solution() const { return *_solution; }

protected:
    void OnInit() override;

private:
    void OnExecuteClick();
    void ShowStage(bool executed);
    void ShowText();
    void RenderNode(int index, SudokuBoardView::Cell& cell) const;

    void TipNodes();
    Routine CycleMarker(std::map<int, int> cellOfDigit);
    void DrawExcludeLine();

    SolutionPtr _solution;
    bool _executed = false; // The conclusion is showing.
    UI::Sudoku::UISudokuTipWindow* _uiPanel = nullptr;
    std::optional<SudokuBoardView> _board;
    Weak<SudokuBoardView::Marker> _numTips;
    RoutineId _markerCycle{};
};

} // namespace mirvel::sudoku
