/*
 * Hints at the first colour of the tip order in portions. SetTipGrid fixes how far the hint
 * reaches, keeps that in the model's tipGridCount and repaints the known part; RevealTipGrid then
 * adds one cell per call.
 */
#include "games/colorfill/model/rules/FillOneLineTool.h"

namespace mirvel::colorfill {

FillOneLineTool::FillOneLineTool(FillOneLineModel& model) : PathTool(model), _fillOneLineModel(model) {
    SetColorTipOrder();
}

void FillOneLineTool::SetColorTipOrder() {
    _fillOneLineModel.lstTipOrder.clear();
    for (const auto& [colour, path] : _fillOneLineModel.lstColorPointTip) {
        if (colour != ColorType::NONE)
            _fillOneLineModel.lstTipOrder.push_back(colour);
    }
}

int FillOneLineTool::SetTipGrid() {
    const int lastPosition = _fillOneLineModel.GetColorInitLength(tipColor()) - 1;
    if (lastPosition == 0)
        return 0;
    // Must come before ClearAllColor, since it reads the drawn line.
    const int known = std::max(LastRightPosition(), _fillOneLineModel.tipGridCount);
    // With 4 known, a portion of 3 and last position 5, this gives 5, so one new cell.
    _fillOneLineModel.tipGridCount = std::min(known + FillOneLineDefine::ONCE_TIP_GRID_COUNT, lastPosition);
    ClearAllColor();
    FollowSolution(tipColor(), known);
    return _fillOneLineModel.tipGridCount - known;
}

void FillOneLineTool::RevealTipGrid() {
    const int next = _fillOneLineModel.GetColorCurrCount(tipColor());
    FollowSolution(tipColor(), std::min(next, _fillOneLineModel.tipGridCount));
}

int FillOneLineTool::LastRightPosition() const {
    const PointPath& drawn = _fillOneLineModel.lstColorPoint[tipColor()];
    const PointPath& solution = _fillOneLineModel.lstColorPointTip[tipColor()];
    // Drawn 0, 1, 7 against solution 0, 1, 2 differs first at position 2, which returns 1.
    const auto firstWrong = std::ranges::mismatch(drawn, solution, {}, &PointStruct::idx, &PointStruct::idx).in1;
    return static_cast<int>(firstWrong - drawn.begin()) - 1;
}

} // namespace mirvel::colorfill
