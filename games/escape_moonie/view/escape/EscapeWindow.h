#pragma once

#include <deque>

#include "games/escape_moonie/model/escape/EscapeModel.h"
#include "games/escape_moonie/model/escape/EscapeSolver.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::Escape {
class UIEscapeFrame;
class UIEscapePlayFrame;
class UIEscapeGuider;
class UIEscaper;
} // namespace mirvel::UI::Escape

namespace mirvel::escape {

// The play screen of the sliding-block game. A tip solves the board as it stands and then leads the player through
// the whole solution, step by step; the first stage does so by itself. The window owns the solver.
//
// The frame takes no touches while a block is dragged or settling, while a search runs, and after the escape.
class EscapeWindow : public PlayWindow {
public:
    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnClickReset() override;
    void OnBackMenuClick() override {} // The way back is in the top bar.

private:
    using UIEscaper = UI::Escape::UIEscaper;

    void InitView();
    void AddEscaper(int index);
    void CreateEscaperShadow(const UIEscaper& block);
    void OnMapRender(int index, Element& item) const;
    void InitControl();
    void RefreshButtons();
    void ResetGame();

    void OnEscaperDragStart();
    void OnEscaperDragMove(UIEscaper& block);
    void OnEscaperDragEnd(UIEscaper& block);
    void OnTweenComplete();
    void DoComplete(UIEscaper& block, EscapeDirection direction);

    // The tip and its guide, in EscapeWindowGuide.cpp.
    void DoSolver(Action successCallee);
    void OnSolveComplete(EscapeSolver& solver);
    void CheckNextSolveStep();
    void CheckCurSolveStep();
    void SetSingleDragable(int index);
    void ResetDragable();
    void RefreshGuider();
    void PlayArrow(int fromCell, int toCell);
    void HideGuider();
    void RemoveGhost();

    EscapeModel& _model = EscapeModel::inst();
    UI::Escape::UIEscapeFrame* _uiPanel = nullptr;
    UI::Escape::UIEscapePlayFrame* _uiPlay = nullptr;
    OrderedMap<int, UIEscaper*> _dicEscaper;
    int _lastDragEscaperIndex = -1;
    bool _isTutorial = false;

    std::unique_ptr<EscapeSolver> _solver;
    Action _successCallee;               // Books the tip.
    std::deque<SolveStep> _lstSolveStep; // The first is being shown.
    Weak<UI::Escape::UIEscapeGuider> _curEscapeGuider;
    Sequence _guideSequence;
};

} // namespace mirvel::escape
