#pragma once

#include "engine/core/Math.h"
#include "games/colorfill/model/PathModel.h"

namespace mirvel::colorfill {

// The rules that both games share: how a path grows from the selected cell and how it is cut back.
// A tool serves one play of the level in its model, which must outlive it.
class PathTool {
public:
    // Paints the start cells.
    explicit PathTool(PathModel& model);
    virtual ~PathTool() = default;

    PathModel& model() const { return _model; }

    // The end of the path that is being extended, or null.
    PointStruct* selected() const { return _selectGridPoint; }
    void ClearSelection() { _selectGridPoint = nullptr; }

    virtual bool CanPickUp(const PointStruct& point) const { return point.IsPainted(); }
    // Whether the selected colour may paint this cell next, however far away it is.
    bool IsCanFillGrid(int girdIndex) const;

    // Paints a neighbour of the selected cell or, for a cell two steps away, one cell towards it: along the axis on
    // which the finger, measured from the selected cell's centre, is further off. True when a cell was painted.
    bool CreateNewColorPoint(PointStruct& point, Vec2 fingerOffset = {});

    // Selects a painted cell and makes it the end of its path. True when that emptied anything.
    bool ClearColorPoint(PointStruct& point);
    // Cuts every path back to its start cell.
    void ClearAllColor();
    virtual void Reset() { ClearAllColor(); }

protected:
    // What a game asks of an empty cell beyond the shared rules.
    virtual bool Admits(const PointStruct& /*selected*/, const PointStruct& /*point*/) const { return true; }

    // Extends a colour along its solution up to a position, past what it holds already. A blocked cell stops it.
    void FollowSolution(ColorType colour, int lastPosition);

private:
    void SetStartPoint();
    bool IsCanCreateColorPoint(const PointStruct& point) const { return GetDistTwoPoint(*_selectGridPoint, point) < 3; }
    bool CreateOneGridPoint(int index);
    bool CreateTwoGridPoint(const PointStruct& point, Vec2 fingerOffset);
    bool CreateNearXGrid(const PointStruct& point);
    bool CreateNearYGrid(const PointStruct& point);
    // Empties the point and the rest of its path.
    void ClearGridNextPoint(PointStruct& point);
    void ClearAllLockGird();

    PathModel& _model;
    PointStruct* _selectGridPoint = nullptr;
    bool _isOpenLock = false; // As it was when the last cell was painted.
};

} // namespace mirvel::colorfill
