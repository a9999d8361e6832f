#pragma once

#include "games/colorfill/model/rules/PathTool.h"

namespace mirvel::colorfill {

// The level that these paths solve. Every other cell is a hole.
inline LevelData LevelOfPaths(int columns, int rows, const OrderedMap<ColorType, std::vector<int>>& paths) {
    LevelData level{.level = 1, .stage = 3, .maxCol = columns, .maxRow = rows};
    for (int idx = 0; idx < level.cellCount(); ++idx)
        level.lstGridData.push_back({.idx = idx});
    for (const auto& [colour, cells] : paths) {
        for (int pt = 0; pt < std::ssize(cells); ++pt)
            level.lstGridData[cells[pt]] = {cells[pt], colour, pt};
    }
    return level;
}

//   0  1  2  3
//   7  6  5  4   (positions)
//   8  9 10 11
inline LevelData TwelveCellLine() {
    return LevelOfPaths(4, 3, {{ColorType::BLACK, {0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11}}});
}

// One snake for each row of a 4 x 3 board. BLUE, in the top row, has the lock; RED and GREEN each have a key.
inline LevelData TwoKeysAndALock() {
    using enum ColorType;
    LevelData level = LevelOfPaths(4, 3, {{BLUE, {0, 1, 2, 3}}, {RED, {4, 5, 6, 7}}, {GREEN, {8, 9, 10, 11}}});
    level.lstKeys = {6, 9};
    level.lstLocks = {{2}};
    return level;
}

inline std::vector<int> DrawnCells(const PathModel& model, ColorType colour) {
    std::vector<int> cells;
    for (const PointStruct* point : *model.lstColorPoint.Find(colour))
        cells.push_back(point->idx);
    return cells;
}

} // namespace mirvel::colorfill
