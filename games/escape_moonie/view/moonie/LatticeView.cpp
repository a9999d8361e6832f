/*
 * Lays out the lattice of a stage and shows the board's state on it. The constructor fixes the
 * cell size and origin, makes a view for each floor and wall cell and the player, and then picks
 * the figure and its paint. After that the board is the source of truth: Refresh redraws all
 * floors and puts the player in place at once, while ShowStep follows a single step with
 * animation.
 */
#include "games/escape_moonie/view/moonie/LatticeView.h"

#include "UI/Moonie/MooniePlayFrame.h"
#include "engine/core/Random.h"
#include "games/escape_moonie/model/moonie/MoonieModel.h"
#include "games/escape_moonie/view/moonie/UIMapLattice.h"
#include "games/escape_moonie/view/moonie/UIimaPlayer.h"

namespace mirvel::moonie {
namespace {

using namespace UI::Moonie;

constexpr Vec2 INNER_AREA{504, 586};
constexpr float MAX_CELL_SIZE = 77;
// The card's rim stands in for the outer ring of walls, which is masked away.
constexpr float CARD_MARGIN = 20;

constexpr const char* COLOR_NO_WALK = "latticeWall";
constexpr const char* COLOR_CAN_WALK = "latticeFloor";

void PlaceAt(Element& element, const Rect& box) {
    element.SetSize(box.size());
    element.SetPosition(box.origin());
}

} // namespace

// The origin is worked out from the cell size, so _floSize must be declared before _origin:
// members are initialised in the order of their declaration.
LatticeView::LatticeView(UIMooniePlayFrame& frame, const MoonieBoard& board)
    : _frame(frame),
      _board(board),
      _floSize(CellSizeFor(board.lattice().size())),
      _origin((frame.frmPlayArea->size() - Vec2(board.lattice().size()) * _floSize) / 2.0f),
      _arrMapData(board.lattice().cellCount()) {
    CreateMap();
    InitPlyer();
    Refresh();
}

float LatticeView::CellSizeFor(IVec2 latticeSize) {
    // The outer ring does not count. 10 by 12 cells leave 8 by 10: 504 / 8 is 63, 586 / 10 is
    // 58.6, so cells are 58.6 wide. For 5 by 5 the upper limit of 77 applies. A side of 2 would
    // divide by zero.
    const Vec2 fitting = INNER_AREA / Vec2(latticeSize - 2);
    return std::min({fitting.x, fitting.y, MAX_CELL_SIZE});
}

void LatticeView::CreateMap() {
    const MoonieLattice& lattice = _board.lattice();
    const IVec2 last = lattice.size() - 1;
    // The corner of the last cell is where the inner area ends, so the far ring stays outside, as
    // does the near one.
    const Rect inner = Rect::Between(PositionOf({1, 1}), PositionOf(last));
    PlaceAt(*_frame.card, inner.Grown(CARD_MARGIN));
    PlaceAt(*_frame.wallMask, inner);
    _frame.walls->SetMask(_frame.wallMask);

    for (const IVec2 cell : lattice.FloorCells())
        GetMapLattice(cell, LatticeType::CAN_WALK, *_frame.frmPlayArea).shadow->SetVisible(false);
    for (const IVec2 cell : lattice.CellsOf(LatticeType::NO_WALK)) {
        const UIMapLattice& wall = GetMapLattice(cell, LatticeType::NO_WALK, *_frame.walls);
        wall.image->SetColor(COLOR_NO_WALK);
        wall.shadow->SetVisible(cell.x != last.x && cell.y != last.y);
    }
    _player = _frame.frmPlayAreaNoMove->AddChild(UIimaPlayer::CreateInstance());
    _player->name = "player";
    _player->SetSize(Vec2(_floSize));
}

UIMapLattice& LatticeView::GetMapLattice(IVec2 cell, LatticeType type, Component& parent) {
    // Filed under the cell's index, where RefreshFloor and ShowStep look it up. The parent holds
    // the view, so walls fall under the mask and floors do not.
    UIMapLattice* view = _arrMapData[_board.lattice().IndexOf(cell)] = parent.AddChild(UIMapLattice::CreateInstance());
    view->X = cell.x;
    view->Y = cell.y;
    view->type = type;
    view->ctrlType->SetSelectedPage(type == LatticeType::NO_WALK ? "wall" : "floor");
    PlaceAt(*view, Rect::At(PositionOf(cell), Vec2(_floSize)));
    return *view;
}

void LatticeView::InitPlyer() {
    const int figureType = Random::inst().Range(0, FIGURE_TYPES);
    // One draw chooses both the figure and its paint, so they match. ParseColors refuses lists
    // with fewer than FIGURE_TYPES colours; at() throws if the entry is missing.
    _colorLattice = MoonieModel::inst().allColorLattice.at(figureType);
    _player->SetType(figureType);
}

void LatticeView::Refresh() {
    for (const IVec2 cell : _board.lattice().FloorCells())
        RefreshFloor(cell);
    _player->SetPosition(PositionOf(_board.figure()));
}

// Expects the board to have moved the figure already.
void LatticeView::ShowStep(float seconds) {
    // onShow still tells what was last drawn, so this test must come before RefreshFloor. A floor
    // already shown as painted does not play the effect again.
    if (const UIMapLattice& floor = *_arrMapData[_board.lattice().IndexOf(_board.figure())]; !floor.onShow)
        floor.tPaint->Play();
    RefreshFloor(_board.figure());
    const Vec2 from = _player->position();
    _player->SetPosition(PositionOf(_board.figure()));
    // The position jumps to the new cell and the offset holds the picture back: a step of 77 to
    // the right starts at -77 and runs to zero. So position() gives the true cell even in
    // mid-slide.
    _player->SetOffset(from - _player->position());
    Tween::Value(_player, _player->offset(), Vec2(), {.seconds = seconds, .ease = Ease::Linear},
                 [player = _player](Vec2 lag) { player->SetOffset(lag); });
}

void LatticeView::RefreshFloor(IVec2 cell) {
    UIMapLattice& floor = *_arrMapData[_board.lattice().IndexOf(cell)];
    // Keeps what is drawn in step with the board, and also clears the paint when the board no
    // longer has it.
    floor.onShow = _board.IsPainted(cell);
    floor.image->SetColor(floor.onShow ? _colorLattice : Paint(COLOR_CAN_WALK));
}

} // namespace mirvel::moonie
