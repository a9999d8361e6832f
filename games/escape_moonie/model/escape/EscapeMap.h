#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

// A stage of the sliding-block game. Cells are numbered row by row from 0.
namespace mirvel::escape {

enum class MoveDirection { Vertical = 3, Horizontal = 12 }; // A block's axis.
enum class EscapeDirection { None, Up, Left, Right, Down };
enum class EscapeColor { Red, Green, Yellow };

// For each cell, the id of the block on it.
using MapInfo = std::vector<int>;
inline constexpr int FREE_CELL = -1;

struct EscapeCell {
    int idx = 0;
    MoveDirection direction = MoveDirection::Horizontal;
    std::vector<int> data; // The cells it starts on, ascending.
    bool escape = false;   // The red block.
    bool isFixed = false;  // Only carried along.
};

struct EscapeMap {
    int width = 0;
    int height = 0;
    int mapOut = 0;  // The exit: the first or the last cell of the red block's line.
    int minMove = 0; // Only carried along.
    std::vector<EscapeCell> cellData;

    // Refuses whatever the rules cannot play.
    static Result<EscapeMap> Parse(std::string_view text);
    std::string ToJson() const;

    const EscapeCell& RedBlock() const;
    EscapeDirection ExitSide() const;
    MapInfo StartMapInfo() const;
    // From a cell's number to that of the next one along an axis.
    int Stride(MoveDirection axis) const { return axis == MoveDirection::Horizontal ? 1 : width; }
    // The whole row or column through a cell, ascending.
    std::vector<int> Line(int cell, MoveDirection axis) const;
};

} // namespace mirvel::escape
