// Keeps the unfinished plays, one per stage, and the tutorial flag in the preferences. It holds no state itself.
// `level` is the mode counted from 1.
#pragma once

#include "games/sudoku/model/SudokuPlayRecord.h"

#include <optional>
#include <string>

namespace mirvel::sudoku {

class SudokuModel {
public:
    static SudokuModel& inst();

    std::string GetPlayRecordKey(int level, int stage) const;
    void SavePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt, int resetCount);
    // A damaged record is logged and counts as absent.
    std::optional<SudokuPlayRecord> GetSudokuPlayRecord(int level, int stage) const;
    void RmovePlayRecord(int level, int stage);

    bool HasRunGuide() const;
    void SetGuided();
};

} // namespace mirvel::sudoku
