/*
 * Wins a sudoku stage by filling open cells from the parsed answer, or by taking hints until the
 * win, and can also follow hints up to a chosen technique. TakeHint opens a hint and ReadHint
 * carries it out, so the two must alternate. Every loop is bounded and watches for the win, and
 * cells are judged by what the board shows, not by a record of moves.
 */
#include "framework/windows/WindowManager.h"
#include "games/sudoku/model/SudokuStage.h"
#include "games/sudoku/view/SudokuTipWindow.h"
#include "tools/drive/pilots/Pilot.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

using namespace sudoku;
using UI::Sudoku::UISudokuNode;

// More than the cells and the removals of notes that any stage takes.
constexpr int MAX_HINTS = 200;

void WaitForBoard(Player& player) {
    player.WaitForWindow(WindowId::SUDOKU);
    // The window can be there before its list is filled, and both ways of playing index the cells.
    player.WaitUntil([&] { return player.Get<List>("SUDOKU/lstNode").numItems() == CELL_COUNT; }, "the board");
}

// Presses the hint button and agrees to what it asks. Null unless that leaves the hint window open.
const ISolution* TakeHint(Player& player) {
    player.Tap("SUDOKU/comAdTips");
    // Each question is looked for in turn, so an ASK that opens once CONFIRM is agreed to is still
    // answered.
    for (const WindowId question : {WindowId::CONFIRM, WindowId::ASK}) {
        if (WindowManager::GetWindow(question))
            player.Tap(fmt::format("{}/btnConfirm", question));
    }
    const auto* window = dynamic_cast<SudokuTipWindow*>(WindowManager::GetWindow(WindowId::SUDOKU_TIP));
    return window ? &window->solution() : nullptr;
}

void ReadHint(Player& player) {
    player.Tap("SUDOKU_TIP/btnExecute");
    player.Tap("SUDOKU_TIP/btnExecute");
}

// Follows the hints until the hint window explains a step of that technique.
void FollowHintsTo(Player& player, SolutionType technique) {
    WaitForBoard(player);
    for (int hints = 0; hints < MAX_HINTS && !Pilot::HasWon(player); ++hints) {
        const ISolution* step = TakeHint(player);
        // Returns with the hint window still open and the step not carried out, so that a script
        // can look at it.
        if (step && step->solutionType() == technique)
            return;
        // No step means the hint window did not open, so there is nothing to read and the next
        // pass asks again.
        if (step)
            ReadHint(player);
    }
    // Reached when the stage is won first or the hints run out.
    throw DriveError("no hint used {}", technique);
}

class SudokuPilot : public Pilot {
public:
    // Fills whichever cell is open, which is also how a lesson leads.
    void WinByAnswer(Player& player, const StageRef& stageRef) override {
        const Result<SudokuStage> stage = SudokuStage::Parse(stageRef.Text());
        if (!stage)
            throw DriveError("{}", stage.error());
        WaitForBoard(player);
        const List& board = player.Get<List>("SUDOKU/lstNode");
        for (int moves = 0; moves < CELL_COUNT && !HasWon(player); ++moves) {
            // A lesson may keep cells closed for a while, so the search repeats until one opens.
            player.WaitUntil([&] { return NextCell(board, *stage) != NO_CELL; }, "an open cell to fill");
            const int index = NextCell(board, *stage);
            player.Tap(*board.GetChildAt(index));
            // The digits start at list position 0, so an answer of 7 taps child 6.
            player.Tap(fmt::format("SUDOKU/lstInputNum/{}", stage->AnswerAt(index) - 1));
        }
    }

    void WinByHints(Player& player, const StageRef& stage) override {
        WaitForBoard(player);
        // With the guide showing, the lesson decides which cell is open, so the answer is played
        // in place of hints.
        if (player.Get("SUDOKU/frmGuide").visible())
            return WinByAnswer(player, stage);
        for (int hints = 0; hints < MAX_HINTS && !HasWon(player); ++hints) {
            if (TakeHint(player))
                ReadHint(player);
        }
    }

private:
    static int NextCell(const List& board, const SudokuStage& stage) {
        for (int index = 0; index < CELL_COUNT; ++index) {
            const UISudokuNode& cell = *board.GetChildAt<UISudokuNode>(index);
            // A cell counts as open when it is enabled and its text differs from the answer, so a
            // wrong digit is filled again, while a right one is passed over.
            if (cell.enabled() && cell.txtNum->text() != std::to_string(stage.AnswerAt(index)))
                return index;
        }
        return NO_CELL;
    }
};

// RegisterPilot returns true, so the command is registered as well.
const bool registered =
    RegisterPilot<SudokuPilot>({GameName::SUDOKU}) &&
    RegisterCommands({
        {"sudoku-hint",
         [](Player& player, const Arguments& words) { FollowHintsTo(player, words.Enum<SolutionType>(0)); }},
    });

} // namespace
} // namespace mirvel::drive
