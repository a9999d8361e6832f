/*
 * Carries out the help that NextHint chooses for the current board. OnTipClick passes the hint to
 * the Offer for its type, which asks the player first or, for a solving step, acts at once.
 * Charged puts the counting and the caller's charge in front of the help itself. Help that needs
 * time runs as a routine on the window, which stays locked while red markers are shown.
 */
#include "games/sudoku/view/SudokuHintFlow.h"

#include "UI/Sudoku/AniNumTips.h"
#include "engine/core/Random.h"
#include "framework/text/GameText.h"
#include "games/sudoku/view/SudokuAssets.h"
#include "games/sudoku/view/SudokuWindow.h"
#include "ui/common/Game.h"

namespace mirvel::sudoku {
namespace {

// How long the player is shown what a hint is about to remove, or has just filled in. A note's tError is shorter.
constexpr float MARK_SECONDS = 2;

} // namespace

void SudokuHintFlow::OnTipClick(const Action& charge) {
    std::visit([&](const auto& help) { Offer(help, charge); }, NextHint(_window.stage(), _window.sudoku()));
}

// Counts first, so that the save and a win that the help brings include it.
template <class Help>
Action SudokuHintFlow::Charged(const Action& charge, Help help) {
    return {&_window, [this, charge, help] {
                _window.CountTip();
                charge();
                help();
            }};
}

void SudokuHintFlow::Offer(const hint::RemoveMistakes& mistakes, const Action& charge) {
    // The hint is copied into the action, because the player answers after this call has returned.
    const auto help = [this, mistakes] { StartRoutine(&_window, RemoveMistakes(mistakes)); };
    Game::ShowConfirmWindow(GameText::SUDOKU_4(), Charged(charge, help));
}

void SudokuHintFlow::Offer(const hint::FillNotes& notes, const Action& charge) {
    Game::ShowAskWindow(GameText::SUDOKU_5(), Charged(charge, [this, notes] { FillNotes(notes.cells); }));
}

void SudokuHintFlow::Offer(const hint::Step& step, const Action& charge) {
    // Nothing is asked here. The action is run on the spot, so it can capture the step by
    // reference.
    Charged(charge, [&] { ShowTips(step.solution); })();
}

void SudokuHintFlow::Offer(const hint::RandomAnswer& answer, const Action& charge) {
    const auto help = [this, answer] { StartRoutine(&_window, GiveRandomAnswer(answer.emptyCells)); };
    Game::ShowAskWindow(GameText::SUDOKU_6(), Charged(charge, help));
}

// Takes its hint by value, since the routine lives on across the wait. Wrong numbers stay visible
// under their markers until the wait is over; wrong notes go as soon as their own effect ends.
Routine SudokuHintFlow::RemoveMistakes(hint::RemoveMistakes mistakes) {
    _window.SetLocked(true);
    ShowNumTips(mistakes.wrongNums);
    for (const auto& [index, digits] : mistakes.wrongCandidates) {
        for (const int digit : digits)
            ClearCandidate(index, digit);
    }
    co_await RealSeconds(MARK_SECONDS);
    ClearNumTips();
    for (const int index : mistakes.wrongNums)
        _window.sudoku().ClearNode(index);
    SudokuAssets::Play("clear_tip");
    _window.SetLocked(false);
    // Saved last, when the numbers are cleared and the notes' shorter effects have removed theirs.
    _window.SaveQueue();
}

// The note leaves the board when the effect calls back. A cell that has not been made yet has no
// effect to play, so there the note is removed directly.
void SudokuHintFlow::ClearCandidate(int index, int digit) {
    const Action remove{&_window, [this, index, digit] { _window.sudoku().GetNode(index).RemoveCandidate(digit); }};
    if (SudokuBoardView::Cell* cell = _window.board().cell(index))
        cell->candidate(digit).tError->Play(remove);
    else
        remove();
}

void SudokuHintFlow::FillNotes(const std::vector<int>& cells) {
    for (const int index : cells)
        _window.sudoku().AutoCandidate(index);
    _window.SaveQueue();
}

// The step is applied now; the hint window only explains it.
void SudokuHintFlow::ShowTips(const SolutionPtr& solution) {
    // Only a step that fills in a number has a cell to select.
    if (solution->canElicitNum())
        _window.Select(solution->chain().elicitIndex);
    _window.sudoku() = solution->solvedSudoku();
    _window.SaveQueue();
    WindowManager::Open(WindowId::SUDOKU_TIP, solution);
}

Routine SudokuHintFlow::GiveRandomAnswer(std::vector<int> emptyCells) {
    // The list dates from when the hint was chosen, so cells filled since then are dropped.
    std::erase_if(emptyCells, [this](int index) { return !_window.sudoku().GetNode(index).IsEmpty(); });
    if (emptyCells.empty()) // A gift hint can arrive while the question is open.
        co_return;
    const int index = Random::inst().Pick(emptyCells);
    _window.Select(index);
    _window.FillNum(index, _window.stage().AnswerAt(index));
    ShowNumTips({index});
    _window.SetLocked(true);
    co_await RealSeconds(MARK_SECONDS);
    ClearNumTips();
    _window.SetLocked(false);
}

void SudokuHintFlow::ShowNumTips(const std::vector<int>& cells) {
    for (const int index : cells)
        _lstNumTips.emplace_back(_window.board().AddMarker(index, "red"));
}

void SudokuHintFlow::ClearNumTips() {
    // The list is emptied before the markers are disposed of. The references are weak because the
    // board list's parent owns the markers, and one that is already gone is skipped.
    for (const Weak<Element>& marker : std::exchange(_lstNumTips, {})) {
        if (marker)
            marker->Dispose();
    }
}

} // namespace mirvel::sudoku
