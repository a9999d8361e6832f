/*
 * Stores each play as JSON under a preference key made from its level and stage. Saving, reading
 * and removing all build the key in GetPlayRecordKey, so a new save replaces the stage's earlier
 * one.
 */
#include "games/sudoku/model/SudokuModel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"

namespace mirvel::sudoku {

SudokuModel& SudokuModel::inst() {
    static SudokuModel model;
    return model;
}

std::string SudokuModel::GetPlayRecordKey(int level, int stage) const {
    // A change to the key's format or arguments would leave plays already saved out of reach.
    return Format(PrefsDef::SUDOKU_PALY_RECORD, level, stage);
}

void SudokuModel::SavePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt,
                                 int resetCount) {
    SudokuPlayRecord record{level, stage, useTime, useTipsCnt, resetCount, {}};
    record.CaptureNodes(sudoku);
    Prefs::SetString(GetPlayRecordKey(level, stage), record.ToJson());
}

std::optional<SudokuPlayRecord> SudokuModel::GetSudokuPlayRecord(int level, int stage) const {
    const std::string key = GetPlayRecordKey(level, stage);
    // Tested first, so that a stage without a saved play is not logged as a bad record.
    if (!Prefs::HasKey(key))
        return std::nullopt;
    const auto record = SudokuPlayRecord::Parse(Prefs::GetString(key));
    // A bad record stays stored, so it is logged at each read until it is overwritten or removed.
    if (!record) {
        Log::Error("@SudokuModel bad play record {}: {}", key, record.error());
        return std::nullopt;
    }
    return *record;
}

void SudokuModel::RmovePlayRecord(int level, int stage) {
    Prefs::DeleteKey(GetPlayRecordKey(level, stage));
}

bool SudokuModel::HasRunGuide() const {
    // Any value but 1 means that the tutorial has not run.
    return Prefs::GetInt(PrefsDef::SUDOKU_HAS_RUN_GUIDE) == 1;
}

void SudokuModel::SetGuided() {
    Prefs::SetInt(PrefsDef::SUDOKU_HAS_RUN_GUIDE, 1);
}

} // namespace mirvel::sudoku
