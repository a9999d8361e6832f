#pragma once

#include "games/sudoku/model/SudokuHint.h"
#include "games/sudoku/view/SudokuBoardView.h"

namespace mirvel::sudoku {

class SudokuWindow;

// Gives the help that NextHint decides on, for the window that owns it: asks where it has to, charges, and applies.
// Whatever it schedules is bound to that window and ends with it.
class SudokuHintFlow {
public:
    explicit SudokuHintFlow(SudokuWindow& window) : _window(window) {}

    // `charge` runs once when help is given, and never when there is none or the player declines it.
    void OnTipClick(const Action& charge);

private:
    void Offer(const hint::None&, const Action&) {}
    void Offer(const hint::RemoveMistakes& mistakes, const Action& charge);
    void Offer(const hint::FillNotes& notes, const Action& charge);
    void Offer(const hint::Step& step, const Action& charge);
    void Offer(const hint::RandomAnswer& answer, const Action& charge);
    template <class Help>
    Action Charged(const Action& charge, Help help);

    Routine RemoveMistakes(hint::RemoveMistakes mistakes);
    void ClearCandidate(int index, int digit);
    void FillNotes(const std::vector<int>& cells);
    void ShowTips(const SolutionPtr& solution);
    Routine GiveRandomAnswer(std::vector<int> emptyCells);

    void ShowNumTips(const std::vector<int>& cells);
    void ClearNumTips();

    SudokuWindow& _window;
    std::vector<Weak<Element>> _lstNumTips;
};

} // namespace mirvel::sudoku
