/*
 * Lays out hexagonal cells in straight columns, with the even columns half a line lower. The width
 * of the board picks the scale, which also applies to the background.
 */
#include "games/line_connect/view/flow/FlowHexesWindow.h"

#include "games/line_connect/model/flow/FlowDefine.h"

namespace mirvel::line_connect {
namespace {

constexpr float GRID_WIDTH = 136;
constexpr float GRID_HEIGHT = 120;
// By the number of columns from MIN_SIZE on.
constexpr float SIZE_SCALES[] = {1, 0.75f, 0.75f, 0.6f, 0.6f};
constexpr float COLUMN_GAP_PER_LINE_GAP = std::numbers::sqrt3_v<float> / 2;
// In lines.
constexpr float EVEN_COLUMN_DROP = 0.5f;
constexpr float EVEN_WIDTH_LIFT = 0.25f;

} // namespace

FlowLayout FlowHexesWindow::GetLayout(IVec2 boardSize) const {
    using enum FlowLineType;
    // The width must lie between MIN_SIZE and MIN_SIZE + 4, or the index leaves the table.
    const float sizeScale = SIZE_SCALES[boardSize.x - FlowDefine::MIN_SIZE];
    const Vec2 gap = Vec2(COLUMN_GAP_PER_LINE_GAP, 1) * sizeScale * GRID_HEIGHT;
    // In an even width half of the columns are lowered by 0.5, so the middle lies 0.25 lines
    // further down.
    const Vec2 middle = Vec2(boardSize - 1) / 2.0f + Vec2(0, boardSize.x % 2 == 0 ? EVEN_WIDTH_LIFT : 0);
    const auto centerOf = [=](IVec2 place) {
        return (Vec2(place) + Vec2(0, place.x % 2 == 0 ? EVEN_COLUMN_DROP : 0) - middle) * gap;
    };
    return {.sizeScale = sizeScale,
            .gridSize = {GRID_WIDTH, GRID_HEIGHT},
            .bgPattern = FlowDefine::IMG_HEXES_BG,
            .bgScale = sizeScale,
            .pages = {HexesBg, HexesInit, HexesHead, HexesBody, HexesTail},
            .centerOf = centerOf};
}

} // namespace mirvel::line_connect
