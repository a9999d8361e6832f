#pragma once

#include "games/colorfill/model/PointStruct.h"

namespace mirvel::colorfill {

// A level in play: its solution and what the player has drawn. The two have points of their own, which
// correspond by `idx`. The rules change the drawing; both games' models are made of this.
class PathModel {
public:
    PathModel() = default;
    PathModel(const PathModel&) = delete;
    PathModel& operator=(const PathModel&) = delete;
    virtual ~PathModel() = default;

    // Takes a level that ParseLevel has accepted, and leaves the board empty.
    void SetLevelData(const LevelData& data);

    // The drawn point of a cell; null off the board.
    PointStruct* GetPointStruct(int index);

    // True for a hole. The cells that keys open are lock grids.
    bool IsLock(int index) const { return !lstGridPointTip.at(index).IsPainted(); }
    bool IsKeyGrid(int index) const { return Lists(levelData.lstKeys, index); }
    bool IsLockGrid(int index) const { return Lists(levelData.lstLocks, index); }
    // True when every key is painted, by whichever colour.
    bool IsOpenLock() const;

    int GetColorInitLength(ColorType colour) const;
    int GetColorCurrCount(ColorType colour) const;
    int GetColorRemainLength(ColorType colour) const { return GetColorInitLength(colour) - GetColorCurrCount(colour); }
    bool IsColorComplete(ColorType colour) const { return GetColorRemainLength(colour) == 0; }
    // Only lengths count: any way of filling the board wins.
    bool IsCompleteLevel() const;

    LevelData levelData;
    std::vector<PointStruct> lstGridPoint;
    ColorPaths lstColorPoint;
    std::vector<PointStruct> lstGridPointTip;
    ColorPaths lstColorPointTip;
    std::vector<ColorType> lstTipOrder; // The order in which hints reveal the colours.

protected:
    virtual void InitData();
};

} // namespace mirvel::colorfill
