/*
 * Lays out square cells and shrinks them so that the longer side of the board keeps a fixed
 * length.
 */
#include "games/line_connect/view/flow/FlowRectWindow.h"

#include "games/line_connect/model/flow/FlowDefine.h"

namespace mirvel::line_connect {
namespace {

constexpr float GRID_SIZE = 112;

} // namespace

// Every board is as long as the smallest one is unscaled.
FlowLayout FlowRectWindow::GetLayout(IVec2 boardSize) const {
    using enum FlowLineType;
    // The cast avoids an integer division, which would give 0 for larger boards.
    const float sizeScale = static_cast<float>(FlowDefine::MIN_SIZE) / std::max(boardSize.x, boardSize.y);
    // With 5 columns the middle is 2, so column 0 lies two cells to the left.
    const Vec2 middle = Vec2(boardSize - 1) / 2.0f;
    return {.sizeScale = sizeScale,
            .gridSize = Vec2(GRID_SIZE),
            .bgPattern = FlowDefine::IMG_RECT_BG,
            .pages = {RectBg, RectInit, RectHead, RectBody, RectTail},
            .centerOf = [=](IVec2 place) { return (Vec2(place) - middle) * sizeScale * GRID_SIZE; }};
}

} // namespace mirvel::line_connect
