#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "games/escape_moonie/model/moonie/MoonieLattice.h"

namespace mirvel::moonie {

// One stage. In its text, "levelData" is the cell codes row by row with the width appended,
// and "pathInfo" is a list of {"X", "Y"}.
struct MoonieLevelData {
    // The outer ring included.
    static constexpr int MIN_SIDE = 3;
    static constexpr int MAX_SIDE = 40;

    MoonieLattice levelData;
    CellPath pathInfo; // Every cell of the answer, the start first. It may end early, or be empty.
    int hintType = 1;  // Only carried along.

    // Refuses whatever the rules cannot play.
    static Result<MoonieLevelData> Parse(std::string_view text);
    // From an exported tile map: five lines of heading, rows such as "0,1,1,0," (1 is floor), four closing lines.
    // The start is the lowest floor cell of the first column that has one.
    static Result<MoonieLevelData> FromTileMap(std::string_view text);
    std::string ToJson() const;
};

// What a cell would carry in a stage with special floors. No stage has them.
struct MapLatticeInfo {
    bool down = true, up = true, right = true, left = true;
    int moveLatticeNum = 1;
    int X = 0, Y = 0;
    Vec2 Pos{};
    bool passLevel = false;
    bool isIceFloor = false;
    int isIceFloorNum = 0;
    bool onStopPos = false;
};

} // namespace mirvel::moonie
