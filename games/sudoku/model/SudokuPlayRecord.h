// An unfinished play of one stage, as it is saved. The field names are the keys of the stored JSON.
#pragma once

#include "engine/core/Result.h"
#include "games/sudoku/model/board/Sudoku.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirvel::sudoku {

// A cell into which the player has written.
struct SudokuPlayRecordNode {
    int index = 0;
    int num = 0;
    DigitList candidates; // stored as `strCandidate`, such as "3,1,8"
};

struct SudokuPlayRecord {
    int iLevel = 0; // the mode, counted from 1
    int iStage = 0;
    int iUseTime = 0; // seconds on the clock
    int iUseTipsCnt = 0;
    int resetCount = 0;
    std::vector<SudokuPlayRecordNode> nodes;

    // Refuses a text with a missing member, or with a count, cell or digit out of range.
    static Result<SudokuPlayRecord> Parse(std::string_view text);
    std::string ToJson() const;

    void CaptureNodes(const Sudoku& board);
    // Writes the saved digits and notes as they are, conflicts included. Givens are left alone.
    void RestoreNodes(Sudoku& board) const;
};

} // namespace mirvel::sudoku
