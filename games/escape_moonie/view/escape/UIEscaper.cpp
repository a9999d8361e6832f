/*
 * Draws one block of the model and translates between its cells and its position on the board.
 * Init ties the view to a block and builds the pieces; the other methods look that block up in the
 * shared model at each call. During a drag only the position changes. ReFitIndexFromPos then
 * rounds the travel to whole cells, moves the model's block and slides the view on to it, and
 * onMoveComplete tells the window that this is over.
 */
#include "games/escape_moonie/view/escape/UIEscaper.h"

#include "UI/Escape/EscapeArrow.h"
#include "UI/Escape/EscapeBlock.h"
#include "UI/Escape/EscapeColor.h"

namespace mirvel::UI::Escape {
namespace {

using namespace escape;

// A block moves on to a cell of which it covers more than this.
constexpr float SNAP_UNITS = 35;
constexpr float SNAP_SECONDS_PER_CELL = 0.5f;
// Positions come through the screen's transforms; what is finer than this is rounding, not travel.
constexpr float TRAVEL_GRAIN = 1.0f / 64;
constexpr float GHOST_ALPHA = 0.4f;

} // namespace

Vec2 UIEscaper::PositionOf(int cell) {
    // Rows and columns count from one, cells from zero: on a map 6 wide, cell 8 is row 2, column
    // 3, and lies at (200, 100).
    const auto [row, col] = EscapeTool::GetRowCol(cell, EscapeModel::inst().map.width);
    return Vec2(col - 1, row - 1) * CELL_SIZE;
}

void UIEscaper::Init(int escaperIndex) {
    // Stored first, because escaper() finds the block by it.
    _index = escaperIndex;
    _blockCnt = static_cast<int>(escaper().rawBlockIdxs.size());
    InitView();
}

void UIEscaper::InitView() {
    lstBlock->SetLayout(escaper().IsHorizontal() ? List::Layout::Row : List::Layout::Column);
    lstBlock->itemRenderer = {this, &UIEscaper::OnBlockRender};
    lstBlock->SetNumItems(_blockCnt);
    lstBlock->SetSize((escaper().IsHorizontal() ? Vec2(_blockCnt, 1) : Vec2(1, _blockCnt)) * CELL_SIZE);
    SetSize(lstBlock->size());
}

void UIEscaper::OnBlockRender(int index, Element& item) const {
    const UIEscapeBlock* piece = item.As<UIEscapeBlock>();
    piece->comColor->ctrlColor->SetSelectedIndex(ToInt(escaper().color));
    piece->comColor->ctrlType->SetSelectedIndex(ToInt(TypeOf(index)));
    piece->comArrow->ctrlArrow->SetSelectedIndex(ToInt(ArrowOf(index)));
}

UIEscaper::BlockType UIEscaper::TypeOf(int piece) const {
    const bool horizontal = escaper().IsHorizontal();
    // A block of a single piece would take this first branch and be drawn as a left or upper end.
    if (piece == 0)
        return horizontal ? BlockType::H_left : BlockType::V_up;
    if (piece == _blockCnt - 1)
        return horizontal ? BlockType::H_right : BlockType::V_down;
    return horizontal ? BlockType::H_mid : BlockType::V_mid;
}

UIEscaper::BlockArrow UIEscaper::ArrowOf(int piece) const {
    const bool isFirst = piece == 0;
    const bool isLast = piece == _blockCnt - 1;
    if (escaper().escape) {
        // Only the end that faces the exit gets the circle. For cells 12 and 13 with the exit at
        // 17, the last piece is 4 away and gets it; the first gets nothing. The starting cells are
        // used, so moves do not change the mark.
        const int toExit = EscapeModel::inst().map.mapOut - escaper().rawBlockIdxs[piece];
        return (isFirst && toExit < 0) || (isLast && toExit > 0) ? BlockArrow::Circle : BlockArrow::None;
    }
    if (isFirst)
        return escaper().IsHorizontal() ? BlockArrow::Left : BlockArrow::Up;
    if (isLast)
        return escaper().IsHorizontal() ? BlockArrow::Right : BlockArrow::Down;
    return BlockArrow::None;
}

// Changes the pieces that exist now, so Init must have run.
void UIEscaper::MakeGhost() {
    SetAlpha(GHOST_ALPHA);
    SetTouchable(false);
    for (Element* piece : lstBlock->children())
        piece->As<UIEscapeBlock>()->comColor->ldShadow->SetVisible(false);
}

void UIEscaper::HideArrows() {
    for (Element* piece : lstBlock->children())
        piece->As<UIEscapeBlock>()->comArrow->SetVisible(false);
}

float UIEscaper::Travel() const {
    const Vec2 away = position() - PositionOf(escaper().curBlockIdxs.front());
    // A remainder of 0.004 becomes 0, which lets ReFitIndexFromPos compare with zero exactly.
    return std::round((escaper().IsHorizontal() ? away.x : away.y) / TRAVEL_GRAIN) * TRAVEL_GRAIN;
}

void UIEscaper::ReFitPosFromIndex() {
    SetPosition(PositionOf(escaper().curBlockIdxs.front()));
}

void UIEscaper::UpdateDragBounds() {
    const std::vector<int> run = EscapeModel::inst().GetRectIndxs(_index);
    const float length = static_cast<float>(run.size()) * CELL_SIZE;
    // Given in root coordinates, so the block needs a parent. A run of three cells is 300 long;
    // the other side is zero, since a block moves along one axis only.
    dragBounds = Rect::At(parent()->LocalToRoot(PositionOf(run.front())),
                          escaper().IsHorizontal() ? Vec2(length, 0) : Vec2(0, length));
}

void UIEscaper::ReFitIndexFromPos() {
    // An earlier snap still running would pull against the new one.
    _moveTweener.Kill();
    const float travel = Travel();
    // A travel of 130 gives ceil(0.95), one cell; 140 gives ceil(1.05), two. Up to 35 it gives
    // zero, and the block goes back.
    const int cells = static_cast<int>(std::ceil((std::abs(travel) - SNAP_UNITS) / CELL_SIZE));
    EscapeModel::inst().MoveEscaper(_index, travel < 0 ? -cells : cells);
    // Travel now counts from the new cells: after 140 and a move of two cells it is -60, and the
    // snap takes 0.3 seconds.
    if (Travel() == 0) {
        ReFitPosFromIndex();
        // Without a tween the signal must still be sent, as the window waits for it to take
        // touches again.
        return OnMoveComplete();
    }
    const TweenOptions snap{.seconds = std::abs(Travel()) / CELL_SIZE * SNAP_SECONDS_PER_CELL, .ease = Ease::QuartOut};
    _moveTweener =
        TweenMove(PositionOf(escaper().curBlockIdxs.front()), snap).OnComplete({this, &UIEscaper::OnMoveComplete});
}

} // namespace mirvel::UI::Escape
