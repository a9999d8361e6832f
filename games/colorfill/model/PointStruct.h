#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"
#include "games/colorfill/model/stage/LevelData.h"

namespace mirvel::colorfill {

enum class Side { UP, RIGHT, DOWN, LEFT };

// One cell, painted or not. A list in cell order owns the points; links and paths point into that list,
// which therefore neither grows nor is copied once they exist.
struct PointStruct {
    int idx = 0;
    int row = 0;
    int col = 0;
    ColorType colorType = ColorType::NONE;
    PointStruct* lastPoint = nullptr;
    PointStruct* nextPoint = nullptr;

    bool IsPainted() const { return colorType != ColorType::NONE; }
    bool IsEndPoint() const { return lastPoint && !nextPoint; }
    bool IsLinePoint() const;
    bool IsCornerPoint() const { return lastPoint && nextPoint && !IsLinePoint(); }
    // Of a point that lies diagonally, both sides hold.
    bool HasOnSide(Side side, const PointStruct& other) const;
};

// A colour's cells from its start on.
using PointPath = std::vector<PointStruct*>;
using ColorPaths = OrderedMap<ColorType, PointPath>;

// One empty point for each cell of the board.
std::vector<PointStruct> CreateEmptyPoints(const LevelData& levelData);

// Builds a level's solution, with the colours in the order of their first cells. All holes share position 0, so
// NONE has a path of one point. Fails when a path has a gap.
Result<> CreatePointList(const LevelData& levelData, std::vector<PointStruct>& lstGridPoint, ColorPaths& lstColorPoint);

void AppendToPath(PointPath& path, PointStruct& point, ColorType colour);
// Leaves the last point empty.
void RemoveLastOfPath(PointPath& path);

ShapeType GetShapeType(const PointStruct& point);
int GetDistTwoPoint(const PointStruct& point1, const PointStruct& point2);
// True when every step of the path goes to a neighbouring cell.
bool IsUnbroken(const PointPath& path);

} // namespace mirvel::colorfill
