/*
 * Decides which lesson step the board has reached and shows its label and mask. Guide looks for
 * the first unfinished step of the stage and moves forward to it, while IsOpen tells which cells
 * the current step lets the player use. The step is not stored here: it is the selected page of
 * ctrlTip, which ShowStep changes.
 */
#include "games/sudoku/view/SudokuGuideProxy.h"

#include "games/sudoku/view/SudokuWindow.h"
#include "games/sudoku/view/UISudokuWindow.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::sudoku {
namespace {

using enum HouseKind;

constexpr int LESSON_STAGES = 2;

// The pages of ctrlTip.
enum Step { NOTHING_OPEN, FIRST_BLOCK, FIRST_ROW, FIRST_COLUMN, CROSSING, ALONG_ROWS, ALONG_COLUMNS };

// Only toFill decides when a step is done; alsoOpen just adds houses in which cells are open.
struct StepHouses {
    std::vector<House> toFill;
    std::vector<House> alsoOpen;
};

// Indexed by Step, so the entries have to keep the order of the enum.
const StepHouses STEPS[] = {
    {{}, {}},
    {{{BLOCK, 1}}, {}},
    {{{ROW, 1}}, {}},
    {{{COL, 1}}, {}},
    {{{BLOCK, 5}}, {{ROW, 4}, {COL, 4}}},
    {{{BLOCK, 2}, {BLOCK, 3}}, {{BLOCK, 1}}},
    {{{BLOCK, 4}, {BLOCK, 7}}, {{BLOCK, 1}, {BLOCK, 2}, {BLOCK, 3}}},
};

// The first of these steps that still has something to fill, or NOTHING_OPEN.
int FirstUnfinished(const Sudoku& sudoku, std::initializer_list<Step> steps) {
    const auto isComplete = [&](House house) { return SudokuTool::IsFullHouse(sudoku, house.cells()); };
    for (const Step step : steps) {
        if (!std::ranges::all_of(STEPS[step].toFill, isComplete))
            return step;
    }
    return NOTHING_OPEN;
}

} // namespace

bool SudokuGuideProxy::IsLessonSelected() {
    return GameSltInfo::mode == GameMode::EASY && GameSltInfo::num <= LESSON_STAGES;
}

SudokuGuideProxy::SudokuGuideProxy(SudokuWindow& window) : _window(window), _frmPlay(*window.uiPanel().frmPlay) {
    _frmPlay.frmGuide->SetMaskReversed(true);
    _frmPlay.frmGuide->lstGuideNode->SetNumItems(CELL_COUNT);
}

void SudokuGuideProxy::Reset() {
    ShowStep(NOTHING_OPEN);
}

void SudokuGuideProxy::Guide(const Sudoku& sudoku) {
    const int due = GameSltInfo::num == 1 ? FirstUnfinished(sudoku, {FIRST_BLOCK, FIRST_ROW, FIRST_COLUMN, CROSSING})
                                          : FirstUnfinished(sudoku, {ALONG_ROWS, ALONG_COLUMNS});
    // Covers a step still in progress and a finished lesson, where due is 0. It also prevents
    // going back: if a cell of block 1 is cleared during step 3, due becomes 1 and step 3 stays.
    if (due <= step())
        return;
    // Steps 2 to 4 have a label before them to fade out. The others appear at once.
    if (due >= FIRST_ROW && due <= CROSSING)
        FadeToStep(due);
    else
        ShowStep(due);
}

bool SudokuGuideProxy::IsOpen(int index) const {
    const auto holdsCell = [index](House house) { return house.Contains(index); };
    return std::ranges::any_of(STEPS[step()].toFill, holdsCell) ||
           std::ranges::any_of(STEPS[step()].alsoOpen, holdsCell);
}

int SudokuGuideProxy::step() const {
    return _frmPlay.ctrlTip->selectedIndex();
}

// The label before it leaves the way it came. The selected cell is about to be closed, so it is let go.
void SudokuGuideProxy::FadeToStep(int next) {
    const auto onFaded = [this, next] {
        ShowStep(next);
        _window.SetLocked(false);
        _window.Select(NO_CELL);
    };
    // Until the fade ends, step() still gives the old step; the lock keeps the player from
    // changing the board in between.
    _window.SetLocked(true);
    // The transition is numbered after the step before: going to step 3 plays tG2 backwards.
    _frmPlay.GetTransition(fmt::format("tG{}", next - 1))->PlayReverse({this, onFaded});
}

void SudokuGuideProxy::ShowStep(int next) {
    _frmPlay.ctrlTip->SetSelectedIndex(next);
    _frmPlay.frmGuide->ctrlTip->SetSelectedIndex(next);
    _frmPlay.frmGuide->SetMask(_frmPlay.frmGuide->GetChild(fmt::format("mask{}", next)));
}

} // namespace mirvel::sudoku
