#pragma once

#include "engine/core/Math.h"
#include "games/line_connect/model/flow/FlowLevelData.h"

namespace mirvel::line_connect {

// Both run clockwise.
enum class FlowRectDirection { UP, RIGHT, DOWN, LEFT };
enum class FlowHexesDirection { UP, RIGHT_UP, RIGHT_DOWN, DOWN, LEFT_DOWN, LEFT_UP };

inline constexpr int NO_GRID = -1;
inline constexpr int NO_COLOR = -1;

// What never changes in a stage: its cells, their neighbours and the end dots. It owns a copy of the record.
//
// Among hexagons, even columns sit half a cell lower:   . 1 . 3
//                                                       0 . 2 .
class FlowBoard {
public:
    explicit FlowBoard(FlowLevelData levelData) : _levelData(std::move(levelData)) {}

    const FlowLevelData& levelData() const { return _levelData; }
    bool isHexes() const { return _levelData.levelType == FlowLevelType::Hexes; }
    int gridCount() const { return _levelData.width * _levelData.height; }
    int colorCount() const { return static_cast<int>(_levelData.lstAnswer.size()); }
    const FlowPath& answer(int colorIndex) const { return _levelData.lstAnswer[colorIndex].lstGridIndex; }

    // x is the column and y the line.
    IVec2 GetColumnAndLine(int index) const { return {index % _levelData.width, index / _levelData.width}; }
    // NO_GRID off the board.
    int GetGridIndex(int column, int line) const;
    // Columns apart plus lines apart, also among hexagons.
    int GetDistance(int grid1, int grid2) const;

    // False for holes and for numbers off the board.
    bool IsNormal(int gridIndex) const;
    bool IsBridge(int gridIndex) const;
    // The colour whose end dot the cell is, or NO_COLOR.
    int GetDotColor(int gridIndex) const;
    // How long all paths are together on a full board: a bridge counts twice.
    int GetCanLinkGridCount() const;

    // Holes included. The order decides between equally good routes.
    std::vector<int> GetAroundGridList(int currGridIndex) const;
    bool IsAround(int grid1, int grid2) const;
    bool IsSameLine(int grid1, int grid2) const { return GetColumnAndLine(grid1).y == GetColumnAndLine(grid2).y; }
    // Whether two steps are both vertical or both horizontal. Never among hexagons, which have no crossings.
    bool IsSameDir(int line1Grid1, int line1Grid2, int line2Grid1, int line2Grid2) const;
    // Degrees clockwise from up of the step to a neighbour.
    float GetRotation(int fromGrid, int toGrid) const;

    static FlowHexesDirection GetDirection(IVec2 start, IVec2 end);

private:
    FlowLevelData _levelData;
};

} // namespace mirvel::line_connect
