/*
 * Grows and cuts the coloured paths held in the model. After the start cells are set, painting
 * runs through CreateOneGridPoint, for a finger as for a replayed solution. Cutting runs through
 * ClearGridNextPoint, which also cuts the paths lying on lock cells when it closes the locks. The
 * selected cell is the end that grows, so it must be set before anything can be painted.
 */
#include "games/colorfill/model/rules/PathTool.h"

namespace mirvel::colorfill {

PathTool::PathTool(PathModel& model) : _model(model) {
    SetStartPoint();
}

void PathTool::SetStartPoint() {
    _model.lstGridPoint = CreateEmptyPoints(_model.levelData);
    _model.lstColorPoint.clear();
    for (const auto& [colour, solution] : _model.lstColorPointTip)
        AppendToPath(_model.lstColorPoint[colour], _model.lstGridPoint[solution.front()->idx], colour);
}

bool PathTool::IsCanFillGrid(int girdIndex) const {
    const PointStruct* point = _model.GetPointStruct(girdIndex);
    if (!_selectGridPoint || !_selectGridPoint->IsPainted() || !point)
        return false;
    return !_model.IsLock(girdIndex) && !point->IsPainted() && !_model.IsColorComplete(_selectGridPoint->colorType) &&
           Admits(*_selectGridPoint, *point);
}

bool PathTool::CreateNewColorPoint(PointStruct& point, Vec2 fingerOffset) {
    if (!IsCanFillGrid(point.idx) || !IsCanCreateColorPoint(point))
        return false;
    // A cell two steps away has to pass the tests itself, although only the cell towards it is
    // painted, after a test of its own.
    const bool isNeighbour = GetDistTwoPoint(*_selectGridPoint, point) == 1;
    return isNeighbour ? CreateOneGridPoint(point.idx) : CreateTwoGridPoint(point, fingerOffset);
}

bool PathTool::CreateTwoGridPoint(const PointStruct& point, Vec2 fingerOffset) {
    // An offset of (30, 10) tries the column first and falls back to the row if that cell is
    // refused.
    if (std::abs(fingerOffset.x) >= std::abs(fingerOffset.y))
        return CreateNearXGrid(point) || CreateNearYGrid(point);
    return CreateNearYGrid(point) || CreateNearXGrid(point);
}

bool PathTool::CreateNearXGrid(const PointStruct& point) {
    const int step = std::clamp(point.col - _selectGridPoint->col, -1, 1);
    return step != 0 && CreateOneGridPoint(_selectGridPoint->idx + step);
}

bool PathTool::CreateNearYGrid(const PointStruct& point) {
    const int step = std::clamp(point.row - _selectGridPoint->row, -1, 1);
    // Rows lie maxCol apart: with 5 columns, one step up from cell 12 is cell 7.
    return step != 0 && CreateOneGridPoint(_selectGridPoint->idx + step * _model.levelData.maxCol);
}

bool PathTool::CreateOneGridPoint(int index) {
    if (!IsCanFillGrid(index))
        return false;
    // Read before the cell is added, so a cell that opens the locks leaves this false until the
    // next one is painted.
    _isOpenLock = _model.IsOpenLock();
    const ColorType colour = _selectGridPoint->colorType;
    _selectGridPoint = &_model.lstGridPoint[index];
    AppendToPath(_model.lstColorPoint[colour], *_selectGridPoint, colour);
    return true;
}

void PathTool::FollowSolution(ColorType colour, int lastPosition) {
    const PointPath& solution = _model.lstColorPointTip[colour];
    _selectGridPoint = _model.lstColorPoint[colour].back();
    // Positions count from 0, so with 3 cells painted the next is position 3. This relies on the
    // painted cells being the beginning of the solution.
    int position = _model.GetColorCurrCount(colour);
    while (position <= lastPosition && CreateOneGridPoint(solution[position]->idx))
        ++position;
    ClearSelection();
}

bool PathTool::ClearColorPoint(PointStruct& point) {
    _selectGridPoint = &point;
    if (!point.nextPoint)
        return false;
    ClearGridNextPoint(*point.nextPoint);
    return true;
}

void PathTool::ClearAllColor() {
    for (const auto& [colour, path] : _model.lstColorPoint) {
        if (PointStruct* second = path.front()->nextPoint)
            ClearGridNextPoint(*second);
    }
    ClearSelection();
}

// Must not be given a start cell, or the path would lose it; callers pass a successor or a cell
// with a predecessor.
void PathTool::ClearGridNextPoint(PointStruct& point) {
    PointPath& path = _model.lstColorPoint[point.colorType];
    // Removes from the end until the point itself is empty: cutting 4, 5, 6, 7 at 6 takes 7, then
    // 6.
    while (point.IsPainted())
        RemoveLastOfPath(path);
    if (_isOpenLock && !_model.IsOpenLock()) {
        // Lowered first because ClearAllLockGird calls back into this method and would otherwise
        // start another round.
        _isOpenLock = false;
        ClearAllLockGird();
    }
}

// A start cell is never emptied, so a lock on one has no effect.
void PathTool::ClearAllLockGird() {
    for (const int lock : ItemsOf(_model.levelData.lstLocks)) {
        if (PointStruct& point = _model.lstGridPoint[lock]; point.lastPoint)
            ClearGridNextPoint(point);
    }
}

} // namespace mirvel::colorfill
