/*
 * Plays sudoku stages through the real window, from the first tap to the finish. Most boards are a
 * solved grid with a few cells left open, so that one or two digits decide the game. A cell is
 * named by its row and column, counted from 1, while lstNode counts from 0 along the rows: 11 is
 * node 0, 12 is node 1 and 99 is node 80.
 */
#include "games/sudoku/view/SudokuWindow.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/brain/BrainModel.h"
#include "tests/flows/AppTest.h"
#include "tests/games/sudoku/Boards.h"

namespace mirvel::sudoku {
namespace {

class SudokuFlow : public AppTest {
protected:
    void Join(int number, const SudokuStage& stage) {
        JoinStage({GameName::SUDOKU, GameMode::EASY, number}, stage.ToText());
        // The cells must all exist before a test taps one by its index.
        Play("await count SUDOKU/lstNode 81");
    }

    static SudokuWindow& window() { return *WindowManager::GetWindow(WindowId::SUDOKU)->As<SudokuWindow>(); }
};

TEST_F(SudokuFlow, TheFirstPassOfATenthStageTrainsTheBrainAndTheRecordKeepsTheSeconds) {
    Play("pass SUDOKU EASY 9");
    const auto brain = [] {
        return BrainModel::inst().GetBrainValue(LobbyModel::inst().GetGameBrief(GameName::SUDOKU).brainType);
    };
    const int before = brain();
    Join(10, SolvedExcept({11}));
    Play("await text SUDOKU/lblTimer 00:07; win; expect sound finish 1");
    EXPECT_EQ(brain(), before + 2);
    EXPECT_EQ(StageModel::inst().GetRecord(GameName::SUDOKU, 1, 10)->t, 7);
    // Waits add up from the win: the effect opens between 0.9 and 1.1 seconds, and FINISH between
    // 4.4 and 4.6.
    Play("wait 0.9; expect not open BRAIN_ADD_EFFECT; wait 0.2; expect open BRAIN_ADD_EFFECT");
    Play("wait 3.3; expect not open FINISH; expect text SUDOKU/lblTimer 00:07; wait 0.2; expect open FINISH");

    // A repeated pass earns no brain value and shows no effect, so FINISH comes after about 2
    // seconds.
    Play("join SUDOKU EASY 10; win; wait 1.9; expect windows SUDOKU; wait 0.2; expect open FINISH");
    EXPECT_EQ(brain(), before + 2);
}

TEST_F(SudokuFlow, ARandomAnswerThatFillsTheBoardWinsOnceAndLeavesItLocked) {
    Join(10, {std::string(CELL_COUNT, Sudoku::EMPTY_MARK), SOLVED});
    // The second question is opened for the empty board and answered after the board beneath it
    // has been swapped, so the answer fills the last cell.
    Play("tap SUDOKU/comAdTips; tap ASK/btnConfirm; tap SUDOKU/comAdTips; expect top ASK");
    // No taps lead here: with one cell left, the solver has a step.
    window().sudoku() = Sudoku(SolvedExcept({55}).code);
    Play("tap ASK/btnConfirm; expect event game_end 1; wait 2.2; expect not shown SUDOKU/redMarker");
    EXPECT_FALSE(player.Get("SUDOKU/frmPlay").parent()->touchable());
    // The win has already been reported, and moving on to FINISH must not report it again.
    Play("send SUDOKU_CONTINUE; await top FINISH; expect not event game_end");
}

TEST_F(SudokuFlow, AFullBoardWithAWrongDigitIsNoWinAndANewMoveDropsWhatWasUndone) {
    Join(3, SolvedExcept({11, 12}));
    // Input n enters the digit n + 1, so node 0 gets 2 and node 1 gets 1, which fills the board
    // wrongly.
    Play("tap SUDOKU/lstNode/0; tap SUDOKU/lstInputNum/1; tap SUDOKU/lstNode/1; tap SUDOKU/lstInputNum/0");
    Play("expect not event game_end");
    // One undo more than there are moves, which must do no harm.
    for (int undo = 0; undo < 3; ++undo)
        window().OnUndoClick();
    window().OnRedoClick();
    Play("expect text SUDOKU/lstNode/0/txtNum 2; expect not shown SUDOKU/lstNode/1/txtNum; tap SUDOKU/lstInputNum/1");
    // The 1 undone in node 1 must be gone: if redo still held it, it would replace the new 2.
    window().OnRedoClick();
    Play("expect text SUDOKU/lstNode/1/txtNum 2");
}

TEST_F(SudokuFlow, FillingInAllNotesIsOneStepToUndoHoweverOftenItIsAskedFor) {
    Join(3, SolvedExcept({11, 12}));
    for (int ask = 0; ask < 2; ++ask) {
        window().OnMarkClick();
        Play("tap ASK/btnConfirm; await not open ASK; expect shown SUDOKU/lstNode/0/lblCdd1");
    }
    // A single undo has to clear the notes of both rounds.
    window().OnUndoClick();
    Play("expect not shown SUDOKU/lstNode/0/lblCdd1");
}

TEST_F(SudokuFlow, ALessonReleasedBetweenTwoStepsOpensTheWholeBoard) {
    Join(1, SolvedExcept({11, 17, 99}));
    Play("tap SUDOKU/lstNode/0; tap SUDOKU/lstInputNum/0; expect not touchable SUDOKU/btnReplay");
    // Released with two cells still open, so the lesson has not run its course.
    window().ReleaseGuide();
    Play("wait 1; expect touchable SUDOKU/btnReplay; expect enabled SUDOKU/lstNode/80");
    window().OnHomeClick();
    Play("await top LOBBY; expect not open SUDOKU");
}

} // namespace
} // namespace mirvel::sudoku
