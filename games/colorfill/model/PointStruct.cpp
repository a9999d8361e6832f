/*
 * Lays out the cells of a board, joins them into coloured paths and judges the form of those
 * paths. A path is kept twice, as a list of pointers and as links between its points. AppendToPath
 * and RemoveLastOfPath change both together, and the solution is built by appending.
 */
#include "games/colorfill/model/PointStruct.h"

#include <map>

namespace mirvel::colorfill {

bool PointStruct::IsLinePoint() const {
    // Compares the two neighbours, not the point itself. Between (0,0) and (0,2) the row is
    // shared, so the path is straight; between (0,0) and (1,1) nothing is shared, so it bends.
    return lastPoint && nextPoint && (lastPoint->row == nextPoint->row || lastPoint->col == nextPoint->col);
}

bool PointStruct::HasOnSide(Side side, const PointStruct& other) const {
    switch (side) {
        case Side::UP:
            return other.row < row;
        case Side::RIGHT:
            return other.col > col;
        case Side::DOWN:
            return other.row > row;
        case Side::LEFT:
            return other.col < col;
    }
    return false;
}

std::vector<PointStruct> CreateEmptyPoints(const LevelData& levelData) {
    std::vector<PointStruct> points;
    // Cells run row by row: with 5 columns, idx 7 is row 1, column 2. A board of no cells never
    // reaches the division.
    for (int idx = 0; idx < levelData.cellCount(); ++idx)
        points.push_back({idx, idx / levelData.maxCol, idx % levelData.maxCol});
    return points;
}

Result<> CreatePointList(const LevelData& levelData, std::vector<PointStruct>& lstGridPoint,
                         ColorPaths& lstColorPoint) {
    lstGridPoint = CreateEmptyPoints(levelData);
    lstColorPoint.clear();

    // The cells may come in any order. The inner map sorts them by position, while the outer one
    // keeps the colours as they first appear.
    OrderedMap<ColorType, std::map<int, PointStruct*>> pointsByPosition;
    for (const Grid& grid : levelData.lstGridData) {
        PointStruct& point = lstGridPoint.at(grid.idx);
        point.colorType = grid.colorType;
        pointsByPosition[grid.colorType][grid.pt] = &point;
    }
    for (const auto& [colour, points] : pointsByPosition) {
        PointPath& path = lstColorPoint[colour];
        for (const auto& [position, point] : points) {
            // The next position must equal the length so far: positions 0, 1 and 3 fail at 3, when
            // the path has two cells. Both outputs are then only partly built.
            if (position != std::ssize(path))
                return Fail("the {} path has no cell at position {}", colour, path.size());
            AppendToPath(path, *point, colour);
        }
    }
    return {};
}

void AppendToPath(PointPath& path, PointStruct& point, ColorType colour) {
    point.colorType = colour;
    if (!path.empty()) {
        point.lastPoint = path.back();
        path.back()->nextPoint = &point;
    }
    path.push_back(&point);
}

void RemoveLastOfPath(PointPath& path) {
    // The path must not be empty.
    PointStruct& point = *path.back();
    path.pop_back();
    if (point.lastPoint)
        point.lastPoint->nextPoint = nullptr;
    point.lastPoint = nullptr;
    point.colorType = ColorType::NONE;
}

ShapeType GetShapeType(const PointStruct& point) {
    if (point.IsEndPoint())
        return ShapeType::END;
    if (point.IsLinePoint())
        return ShapeType::LINE;
    if (point.IsCornerPoint())
        return ShapeType::CORNER;
    // The tests above cover every point that has a predecessor, so only the start of a path or a
    // lone point is left.
    return point.nextPoint ? ShapeType::START : ShapeType::INIT;
}

int GetDistTwoPoint(const PointStruct& point1, const PointStruct& point2) {
    return std::abs(point1.row - point2.row) + std::abs(point1.col - point2.col);
}

bool IsUnbroken(const PointPath& path) {
    const auto isJump = [](const PointStruct* from, const PointStruct* to) { return GetDistTwoPoint(*from, *to) != 1; };
    // Standing still and diagonal steps count as jumps too, with distances 0 and 2. A path of no
    // cells or one cell passes.
    return std::ranges::adjacent_find(path, isJump) == path.end();
}

} // namespace mirvel::colorfill
