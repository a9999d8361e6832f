/*
 * Checks how a play in progress is written to the preferences, read back and put onto a board. The
 * tests go through the one SudokuModel instance and share a single key, whose text is spelled out
 * in full, so a change of format shows up here. Damaged text must be reported as no record at all.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/system/Prefs.h"
#include "games/sudoku/model/SudokuModel.h"
#include "tests/games/sudoku/Boards.h"
#include "tests/support/LogCapture.h"

namespace mirvel::sudoku {
namespace {

constexpr const char* KEY = "sudoku_play_record_2_3";
constexpr const char* STORED = R"({"iLevel":2,"iStage":3,"iUseTime":75,"iUseTipsCnt":1,"resetCount":4,"nodes":[)"
                               R"({"index":1,"num":5,"strCandidate":""},)"
                               R"({"index":8,"num":0,"strCandidate":"8,5,1"}]})";

TEST(SudokuPlayRecord, APlayComesBackWithItsConflictsAndItsNoteOrder) {
    SudokuModel& model = SudokuModel::inst();
    Sudoku played = WithGivens({{11, 5}});
    // This 5 clashes with the given in row 1. The text holds neither the clash nor the given at
    // index 0, so restoring has to start from a board with the same givens.
    played.FillNum(At(12), 5);
    for (const int note : {8, 5, 1})
        played.FillCandidate(At(19), note);
    model.SavePlayRecord(played, 2, 3, 75, 1, 4);
    EXPECT_EQ(Prefs::GetString(KEY), STORED);
    // Level and stage swapped make another key, under which nothing is stored.
    EXPECT_FALSE(model.GetSudokuPlayRecord(3, 2));

    const auto record = model.GetSudokuPlayRecord(2, 3);
    ASSERT_TRUE(record);
    Sudoku restored = WithGivens({{11, 5}});
    record->RestoreNodes(restored);
    EXPECT_TRUE(restored.IsEqual(played));
    EXPECT_EQ(record->ToJson(), STORED);

    model.RmovePlayRecord(2, 3);
    EXPECT_FALSE(Prefs::HasKey(KEY));
}

TEST(SudokuPlayRecord, ADamagedRecordIsLoggedAndCountsAsAbsent) {
    const std::pair<const char*, const char*> damages[]{
        {"]}", ""},
        {"\"nodes\"", "\"cells\""},
        {":75", ":-75"},
        {"\"index\":8", "\"index\":81"},
        {"\"num\":5", "\"num\":10"},
        {"8,5,1", "8,0"},
        {"8,5,1", "8,,1"},
    };
    for (const auto& [sound, damaged] : damages) {
        // A new capture for each damage keeps the count at one error per read.
        const LogCapture log;
        Prefs::SetString(KEY, ReplaceAll(STORED, sound, damaged));
        EXPECT_FALSE(SudokuModel::inst().GetSudokuPlayRecord(2, 3)) << damaged;
        EXPECT_EQ(log.errors.size(), 1U) << damaged;
    }
}

TEST(SudokuPlayRecord, ARecordOfAnotherPuzzleCannotOverwriteGivens) {
    Sudoku board = WithGivens({{12, 7}, {19, 2}});
    // Index 1 is cell 12 and index 8 is cell 19, both givens here, so neither the 5 nor the notes
    // may land.
    SudokuPlayRecord::Parse(STORED)->RestoreNodes(board);
    EXPECT_TRUE(board.IsEqual(WithGivens({{12, 7}, {19, 2}})));
}

} // namespace
} // namespace mirvel::sudoku
