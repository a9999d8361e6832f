#pragma once

#include "games/escape_moonie/model/escape/EscapeMap.h"

namespace mirvel::escape {

// Both count from 1.
struct RowCol {
    int row = 1;
    int col = 1;
};

// The geometry of the board, and the exit test.
class EscapeTool {
public:
    static RowCol GetRowCol(int index, int width) { return {index / width + 1, index % width + 1}; }
    static int GetIndex(int row, int col, int width) { return (row - 1) * width + (col - 1); }

    static EscapeDirection GetMutexDirection(EscapeDirection direction);
    // True for the two directions in which cell numbers grow.
    static bool IsForward(EscapeDirection direction) {
        return direction == EscapeDirection::Right || direction == EscapeDirection::Down;
    }

    // Equal for equal boards: "0|0|-1|-1".
    static std::string GetMapKey(const MapInfo& mapInfo);
    // True when no other block lies between the red one and the exit, or on the exit.
    static bool CanEscape(const MapInfo& mapInfo, int escaperIndex, const EscapeMap& map);
};

} // namespace mirvel::escape
