/*
 * Checks the Sudoku board: numbering, codes, refused edits, notes, conflicts and the relation
 * between two cells, and last the stage text that pairs a puzzle with its answer. Boards start
 * either from a few givens or from the solved grid with some cells left open, and At names a cell
 * by row and column.
 */
#include <gmock/gmock.h>

#include "tests/games/sudoku/Boards.h"
#include "tests/support/LogCapture.h"

namespace mirvel::sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SudokuBoard, NumbersCellsAndHousesRowByRow) {
    const Sudoku board;
    // Cells count from 0 and houses from 1: 34 / 9 is 3 remainder 7, so row 4 and column 8.
    const SudokuNode& node = board.GetNode(34);
    EXPECT_EQ(std::tuple(node.row, node.col, node.block), std::tuple(4, 8, 6));
    EXPECT_THAT(Sudoku::GetBlockNodes(6), ElementsAre(33, 34, 35, 42, 43, 44, 51, 52, 53));
    EXPECT_THAT(Sudoku::GetColNodes(2), ElementsAre(1, 10, 19, 28, 37, 46, 55, 64, 73));
    EXPECT_TRUE(Sudoku::GetRowNodes(0).empty() && Sudoku::GetRowNodes(10).empty());
    // The cell itself is in the list with its 20 neighbours: 8 in the row, 8 in the column and 4
    // more in the block.
    EXPECT_EQ(Sudoku::GetRelationNodes(34).size(), 21U);
}

TEST(SudokuBoard, ABadCodeIsLoggedAndChangesNothing) {
    for (const std::string& code : {SOLVED + "1", SOLVED.substr(1), "0" + SOLVED.substr(1), "x" + SOLVED.substr(1)}) {
        const LogCapture log;
        Sudoku board = WithGivens({{11, 5}});
        board.SetSudokuCode(code);
        EXPECT_TRUE(board.IsEqual(WithGivens({{11, 5}}))) << code;
        EXPECT_EQ(log.errors.size(), 1U) << code;
    }
}

TEST(SudokuBoard, GivensAndFilledCellsRefuseEdits) {
    const LogCapture log;
    Sudoku board = WithGivens({{11, 5}});
    ASSERT_TRUE(board.FillNum(At(12), 3));
    const Sudoku before = board;

    EXPECT_FALSE(board.FillNum(At(12), 3));
    EXPECT_FALSE(board.ClearNode(At(11)));
    EXPECT_FALSE(board.ClearNode(At(13)));
    EXPECT_FALSE(board.FillNum(At(11), 1));
    EXPECT_FALSE(board.FillCandidate(At(11), 1));
    EXPECT_FALSE(board.RemoveCandidate(At(12), 1));
    EXPECT_TRUE(board.IsEqual(before));
    // The last three refusals are logged. Filling in the same digit again and clearing a given or
    // an empty cell fail silently.
    EXPECT_THAT(log.errors,
                ElementsAre("@Sudoku raw node can not fill num!", "@Sudoku raw node can not fill candidate!",
                            "@Sudoku num node can not remove candidate!"));
}

TEST(SudokuBoard, NotesKeepTheirOrderAndGiveWayToDigits) {
    Sudoku board = WithGivens({{11, 5}});
    for (const int note : {8, 5, 3, 1, 8})
        board.FillCandidate(At(19), note);
    board.FillCandidate(At(99), 2);
    // The 5 is accepted as a note although row 1 has a given 5, and the second 8 changes nothing.
    EXPECT_THAT(board.GetCandidates(At(19)), ElementsAre(8, 5, 3, 1));

    board.FillNum(At(99), 3); // takes the 3, and the 5 that the given has ruled out all along
    EXPECT_THAT(board.GetCandidates(At(19)), ElementsAre(8, 1));
    EXPECT_THAT(board.GetCandidates(At(99)), IsEmpty());

    Sudoku reordered = board.Clone();
    reordered.RemoveCandidate(At(19), 8);
    EXPECT_FALSE(reordered.IsEqual(board));
    reordered.FillCandidate(At(19), 8);
    // Removing and adding 8 moves it behind 1, and notes are compared without regard to their
    // order.
    EXPECT_TRUE(reordered.IsEqual(board));

    board.AutoCandidate(At(19));
    EXPECT_THAT(board.GetCandidates(At(19)), ElementsAre(1, 2, 4, 6, 7, 8, 9));
    board.Reset();
    EXPECT_TRUE(board.IsEqual(WithGivens({{11, 5}})));
}

TEST(SudokuBoard, AConflictIsStoredButCountsForNothing) {
    Sudoku board(SolvedExcept({11}).code);
    board.FillNum(At(11), 2);
    EXPECT_TRUE(board.IsFull());
    EXPECT_FALSE(board.CanFill(At(11), 2));
    // A solved grid has nine of each digit, so with ten 2s the rest is 9 - 10 = -1. Three of them
    // clash: the new one, the one at row 1, column 2 and the one further down column 1; that
    // leaves 7.
    EXPECT_EQ(board.GetRemainNumCnt(2), -1);
    EXPECT_EQ(board.GetLegalNumCnt(2), 7);
    EXPECT_FALSE(SudokuTool::IsBlockFullHouse(board, 1));
    EXPECT_FALSE(SudokuTool::IsRowFullHouse(board, 1));
    EXPECT_TRUE(SudokuTool::IsColFullHouse(board, 2));
}

TEST(SudokuBoard, RelationHasABitForTheDigitAndForEachSharedHouse) {
    const Sudoku board = WithGivens({{11, 5}, {99, 5}});
    // The bits add up: 2 for the same digit, 4 for the row, and 8 and 16 for the other two houses,
    // in all 30. An empty cell has no digit to share, so it gets 28.
    EXPECT_EQ(board.GetRelation(At(11), At(11)), 30);
    EXPECT_EQ(board.GetRelation(At(12), At(12)), 28);
    EXPECT_EQ(board.GetRelation(At(11), At(99)), 2);
    EXPECT_EQ(board.GetRelation(At(11), At(19)), 4);
    EXPECT_EQ(board.GetRelation(At(11), NO_CELL), 0);
}

TEST(SudokuStageText, ReadsBackWhatItWroteAndRefusesTheRest) {
    const SudokuStage stage = SolvedExcept({11, 12});
    const auto parsed = SudokuStage::Parse(stage.ToText());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->code, stage.code);
    EXPECT_EQ(parsed->AnswerAt(At(12)), 2);

    // The answer that begins with 21 has a second 2 in column 1, and the last text leaves no cell
    // open.
    const std::pair<const char*, std::string> broken[]{
        {"empty", ""},
        {"no answer", stage.code},
        {"short answer", stage.code + "#" + SOLVED.substr(1)},
        {"three parts", stage.ToText() + "#"},
        {"unfinished answer", stage.code + "#" + stage.code},
        {"answer with a conflict", stage.code + "#21" + SOLVED.substr(2)},
        {"given against the answer", "2" + stage.ToText().substr(1)},
        {"nothing to do", SOLVED + "#" + SOLVED},
    };
    for (const auto& [fault, text] : broken)
        EXPECT_FALSE(SudokuStage::Parse(text)) << fault;
}

} // namespace
} // namespace mirvel::sudoku
