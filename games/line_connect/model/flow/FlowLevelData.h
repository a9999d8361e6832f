#pragma once

#include <vector>

// A line-connect stage as it is stored. Cells are numbered line by line from the top-left corner.
namespace mirvel::line_connect {

// Every type but Hexes has square cells.
enum class FlowLevelType { Rect, Hexes, Briedges, Warps };

// None is a hole in the board.
enum class FlowGridState { None, Normal };

// Cells in a row, each a neighbour of the one before.
using FlowPath = std::vector<int>;

struct FlowAnswerData {
    FlowPath lstGridIndex; // From one end dot to the other.
};

struct FlowLevelData {
    int mode = 0; // From 1.
    int level = 0;
    FlowLevelType levelType = FlowLevelType::Rect;
    int width = 0;
    int height = 0;
    std::vector<FlowGridState> lstGridData;
    std::vector<int> lstBridgeIndex;
    // Kept in the file, but without an effect on play.
    std::vector<int> lstWarpColumn;
    std::vector<int> lstWarpLine;
    std::vector<FlowAnswerData> lstAnswer; // By colour.
};

} // namespace mirvel::line_connect
