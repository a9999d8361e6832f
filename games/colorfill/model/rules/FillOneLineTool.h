#pragma once

#include "games/colorfill/model/FillOneLineModel.h"
#include "games/colorfill/model/rules/PathTool.h"

namespace mirvel::colorfill {

// The one-line game's rules: the shared ones, and hints that reveal the first colour a few cells at a time.
class FillOneLineTool : public PathTool {
public:
    explicit FillOneLineTool(FillOneLineModel& model);

    // Wipes the board and repaints as much as was right or has been hinted before.
    // Returns how many new cells the hint has to show; RevealTipGrid paints each.
    int SetTipGrid();
    void RevealTipGrid();

private:
    void SetColorTipOrder();
    ColorType tipColor() const { return _fillOneLineModel.lstTipOrder.front(); }
    // The position up to which the drawn line is the solution.
    int LastRightPosition() const;

    FillOneLineModel& _fillOneLineModel;
};

} // namespace mirvel::colorfill
