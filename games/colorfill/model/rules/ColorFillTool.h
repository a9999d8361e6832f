#pragma once

#include "games/colorfill/model/ColorFillModel.h"
#include "games/colorfill/model/rules/PathTool.h"

namespace mirvel::colorfill {

// The snake game's rules: on top of the shared ones come locks, arrows, limit numbers, the guide's steps and
// hints that reveal whole colours.
class ColorFillTool : public PathTool {
public:
    explicit ColorFillTool(ColorFillModel& model);

    // Null for a cell without one.
    const Arrow* GetArrow(int index) const { return _colorFillModel.lstArrow.Find(index); }
    bool IsArrowGrid(int index) const { return GetArrow(index) != nullptr; }
    bool IsArrowRight(const PointStruct& lastPoint, const PointStruct& nextPoint) const;
    bool IsLimitNumGrid(int index) const { return Lists(_colorFillModel.levelData.lstLimitNumList, index); }
    // How many cells follow this one in the solution.
    int GetGridLimitNum(int index) const;

    // Makes the first unfinished step of the guide the active one. When all are finished the last active one
    // keeps restricting the player, and the result is null.
    const ColorFillGuideStruct* CheckGuide();

    // Wipes the board and replays one colour more than the hint before. False when the level is complete already.
    bool OnClickHint();

    bool CanPickUp(const PointStruct& point) const override;
    void Reset() override;

protected:
    bool Admits(const PointStruct& selected, const PointStruct& point) const override;

private:
    void SetColorTipOrder();
    void SetArrowTip();
    bool HasKey(ColorType colour) const;
    bool HasLock(ColorType colour) const;
    bool IsOnlyKeyList(ColorType colour) const { return HasKey(colour) && !HasLock(colour); }
    bool IsKeyAndLockList(ColorType colour) const { return HasKey(colour) && HasLock(colour); }
    bool IsOnlyLockList(ColorType colour) const { return !HasKey(colour) && HasLock(colour); }
    bool IsPlainList(ColorType colour) const { return !HasKey(colour) && !HasLock(colour); }

    // The way out of an arrow on the first point, and the way into one on the second.
    bool IsRightNextDirection(const PointStruct& lastPoint, const PointStruct& nextPoint) const;
    bool IsRightLastDirection(const PointStruct& lastPoint, const PointStruct& nextPoint) const;
    bool IsLimitNumRight(ColorType colour, const PointStruct& point) const;

    // False when it ran out of colours to replay.
    bool SetTipGrid();
    std::optional<ColorType> TakeTipColor(int position);
    void ClearWaitHintList() { _waitContinueHintColor.clear(); }

    ColorFillModel& _colorFillModel;
    std::optional<ColorType> _guideColor;
    std::vector<ColorType> _waitContinueHintColor; // Replays that a closed lock stopped.
};

} // namespace mirvel::colorfill
