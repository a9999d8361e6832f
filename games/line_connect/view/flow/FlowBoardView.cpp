/*
 * Builds the board from pooled cell components and draws the state of the rules on them. Cells are
 * made on a timer, then stacked by height, and the overlays go on top of them. From then on,
 * drawing reads the paths from _rules and finds the cells in _dicGridFrame by grid index. A
 * refresh hides the line layers and redraws them from the rules instead of tracking what changed.
 * Touch effects are played on a board that has just been refreshed, because a refresh stops the
 * tail's transitions.
 */
#include "games/line_connect/view/flow/FlowBoardView.h"

#include <ranges>

#include "UI/Flow/FlowLineFrame.h"
#include "UI/Flow/FlowPlayFrame.h"
#include "framework/time/TimeManager.h"
#include "games/line_connect/view/flow/FlowFrameObjectPool.h"
#include "ui/common/effects/UIFinishEffectFrame.h"

namespace mirvel::line_connect {
namespace {

using UI::Flow::UIFlowGridFrame;
using UI::Flow::UIFlowLineFrame;

constexpr float CREATE_LINE_SECONDS = 0.05f;
constexpr float WAVE_STEP_SECONDS = 0.05f;
// A cell keeps its place around the middle of the frame.
constexpr Relation CENTRED[] = {Relation::Center, Relation::Middle};
constexpr float SELECT_SIZE = 200;
// The share of a cell's area that is taken off the squared distance to the tail.
constexpr float TAIL_STICKINESS = 0.1f;

// The page is picked by the enumerator's name, so the names in FlowLineType must match the page
// names of ctrlLineType.
void ShowLayer(UIFlowLineFrame& layer, int colorIndex, FlowLineType lineType) {
    layer.SetVisible(true);
    layer.ctrlColor->SetSelectedIndex(colorIndex);
    layer.ctrlLineType->SetSelectedPage(EnumName(lineType));
}

// A head or tail has one neighbour and passes one angle. The second line then goes back to 0,
// which clears the angle that an earlier body left there.
void RotateLine(UIFlowLineFrame& layer, float rotation, float line2Rotation = 0) {
    layer.imgLine1->SetRotation(rotation);
    layer.imgLine1Shadow->SetRotation(rotation);
    layer.imgLine2->SetRotation(line2Rotation);
    layer.imgLine2Shadow->SetRotation(line2Rotation);
}

} // namespace

FlowBoardView::FlowBoardView(UI::Flow::UIFlowPlayFrame& frmPlay, const FlowRules& rules, FlowLayout layout)
    : _frmPlay(frmPlay), _rules(rules), _board(rules.board()), _layout(std::move(layout)) {
    InitBg();
}

void FlowBoardView::InitBg() {
    const FlowLevelData& data = _board.levelData();
    const Picture::Ref picture = Picture::Named(fmt::format(fmt::runtime(_layout.bgPattern), data.width, data.height));
    // Without a picture for this board size the frame keeps the background it has.
    if (!picture)
        return;
    // Read before the size changes, so that the new picture is centred where the old one was.
    // GetGridCenter measures the cells from this same point.
    const Vec2 center = _frmPlay.imgBg->box().center();
    _frmPlay.imgBg->SetPicture(picture);
    _frmPlay.imgBg->SetSize(picture->size());
    _frmPlay.imgBg->SetCenter(center);
    _frmPlay.imgBg->SetScale(_layout.bgScale);
}

void FlowBoardView::CreateAllGrid(Action completeCallback) {
    const int height = _board.levelData().height;
    // The closure carries the line counter from one tick to the next, which is why it is mutable.
    auto createNext = [this, height, completeCallback, line = 0]() mutable {
        if (line < height)
            return CreateGridLine(line++);
        FinishBoard();
        completeCallback();
    };
    TimeManager::Add(CREATE_LINE_SECONDS, {this, createNext}, height + 1);
}

void FlowBoardView::Dispose() {
    EndLife();
    for (UIFlowGridFrame* frmGrid : std::views::values(_dicGridFrame)) {
        // CreateGrid adds these relations at each borrowing, so they come off before the cell
        // leaves this frame.
        for (const Relation relation : CENTRED)
            frmGrid->RemoveRelation(_frmPlay, relation);
        FlowFrameObjectPool::inst().gridFramePool.Store(OwnedAs<UIFlowGridFrame>(frmGrid->RemoveFromParent()));
    }
    // The pool owns the cells now, so the pointers must not be used again.
    _dicGridFrame.clear();
}

void FlowBoardView::CreateGridLine(int line) {
    for (int column = 0; column < _board.levelData().width; ++column) {
        // A hole gets no entry in the map, so a lookup with at() throws for it. Paths and dots
        // must lie on normal cells.
        if (const int gridIndex = _board.GetGridIndex(column, line); _board.IsNormal(gridIndex))
            CreateGrid(gridIndex);
    }
}

void FlowBoardView::CreateGrid(int gridIndex) {
    UIFlowGridFrame* frmGrid = _frmPlay.AddChild(FlowFrameObjectPool::inst().gridFramePool.Get());
    _dicGridFrame[gridIndex] = frmGrid;
    frmGrid->name = fmt::format("grid{}", gridIndex);
    frmGrid->SetSize(_layout.gridSize);
    frmGrid->SetScale(_layout.sizeScale);
    // The centre is set after the size and scale, and before the relations that are to keep the
    // cell there.
    frmGrid->SetCenter(GetGridCenter(gridIndex));
    for (const Relation relation : CENTRED)
        frmGrid->AddRelation(_frmPlay, relation);
    frmGrid->ctrlLevelType->SetSelectedPage(EnumName(_board.levelData().levelType));
    frmGrid->imgBridge->SetVisible(_board.IsBridge(gridIndex));

    if (const int dotColor = _board.GetDotColor(gridIndex); dotColor != NO_COLOR) {
        ShowLayer(*frmGrid->frmLine, dotColor, _layout.pages.init);
        // The end value is set on each borrowing, since a pooled cell may come from a board with
        // another scale.
        frmGrid->tInit->SetEndValue("scaleEnd", Vec2(_layout.sizeScale));
        frmGrid->tInit->Play();
    }
}

// Lower cells lie over upper ones, which hides the ends of the shadows.
void FlowBoardView::FinishBoard() {
    // The map yields the cells by grid index, and the stable sort keeps that order among cells
    // with the same y.
    const auto grids = std::views::values(_dicGridFrame);
    std::vector<UIFlowGridFrame*> fromTop(grids.begin(), grids.end());
    std::ranges::stable_sort(fromTop, {}, &Element::y);
    for (UIFlowGridFrame* frmGrid : fromTop)
        _frmPlay.Adopt(*frmGrid);

    // The overlays are added after the cells have been restacked, so they lie over them, and the
    // finish frame goes on top of both. Until this has run, the overlay pointers are null and the
    // touch effects must not be called.
    _frmSelect = AddOverlay(FlowLineType::Select, Vec2(SELECT_SIZE));
    // An overlay is not scaled itself, so its size already includes the scale of the cells.
    _frmLinkComplete = AddOverlay(FlowLineType::LinkComplete, _layout.gridSize * _layout.sizeScale);
    _frmPlay.Adopt(*_frmPlay.frmFinish);
}

UIFlowLineFrame* FlowBoardView::AddOverlay(FlowLineType lineType, Vec2 size) {
    UIFlowLineFrame* overlay = _frmPlay.AddChild(UIFlowLineFrame::CreateInstance());
    overlay->ctrlLineType->SetSelectedPage(EnumName(lineType));
    overlay->SetSize(size);
    overlay->SetVisible(false);
    return overlay;
}

Vec2 FlowBoardView::GetGridCenter(int gridIndex) const {
    return _frmPlay.imgBg->box().center() + _layout.centerOf(_board.GetColumnAndLine(gridIndex));
}

// Compares squared distances, less a bonus for the tail of the selected path. With square cells of
// 112 at scale 1 the bonus is 0.1 * 112 * 112 = 1254.4, which moves the border between the tail
// and its neighbour from 56 to 61.6 units away from the tail. The board needs at least one cell,
// because the minimum of an empty range is undefined.
int FlowBoardView::GetSelectGridIndex(Vec2 touchPos) const {
    const int color = _rules.selectColorIndex();
    const int tail = color == NO_COLOR ? NO_GRID : _rules.path(color).back();
    const float tailBonus = TAIL_STICKINESS * _layout.gridSize.x * _layout.gridSize.y;
    return std::ranges::min(std::views::keys(_dicGridFrame), {}, [&](int gridIndex) {
        const Vec2 apart = GetGridCenter(gridIndex) - touchPos;
        return glm::dot(apart, apart) - (gridIndex == tail ? tailBonus : 0);
    });
}

// Clears the whole board before drawing any colour, since a path may have left cells that no other
// path enters. The tints and tip marks stay as they are.
void FlowBoardView::RefreshAllLine() {
    for (UIFlowGridFrame* frmGrid : std::views::values(_dicGridFrame)) {
        UIFlowLineFrame& frmLine = *frmGrid->frmLine;
        frmGrid->frmLine2->SetVisible(false);
        frmLine.SetVisible(false);
        // The transitions stop before the scale is reset, or a running one could change the circle
        // again.
        frmLine.tTailTouchBegin->Stop();
        frmLine.tTailTouchEnd->Stop();
        frmLine.imgCircle->SetScale(1);
        frmLine.imgCircleShadow->SetScale(1);
    }
    for (int color = 0; color < _board.colorCount(); ++color)
        RefreshLine(color);
}

void FlowBoardView::RefreshLine(int colorIndex) {
    const FlowPath& answer = _board.answer(colorIndex);
    // Both dots are drawn first, as they show even without a path. A path that reaches them then
    // replaces this page.
    for (const int dot : {answer.front(), answer.back()})
        ShowLayer(*_dicGridFrame.at(dot)->frmLine, colorIndex, _layout.pages.init);

    const int tailIndex = _rules.GetTailIndex(colorIndex);
    // A tail index of 0 or less draws no path. RefreshPathGrid relies on this, as the first cell
    // turns towards the second.
    for (int position = 0; tailIndex > 0 && position <= tailIndex; ++position)
        RefreshPathGrid(colorIndex, position, tailIndex);
}

// Draws one cell by its place in the path. For cells a, b, c with tail index 2, a points to b, b
// is a body that points to a and c, and c points back to b.
void FlowBoardView::RefreshPathGrid(int colorIndex, int position, int tailIndex) {
    const FlowPath& path = _rules.path(colorIndex);
    const UIFlowGridFrame& frmGrid = *_dicGridFrame.at(path[position]);
    // A deck has a layer of its own, so the path that crosses on frmLine stays visible below it.
    if (_rules.IsOnDeck(path, position))
        return ShowLayer(*frmGrid.frmLine2, colorIndex, FlowLineType::RectBridge);

    UIFlowLineFrame& frmLine = *frmGrid.frmLine;
    const auto towards = [&](int step) { return _board.GetRotation(path[position], path[position + step]); };
    if (position > 0 && position < tailIndex) {
        ShowLayer(frmLine, colorIndex, _layout.pages.body);
        return RotateLine(frmLine, towards(-1), towards(1));
    }
    // An end on a dot of its own colour is a head, whichever end of the path it is. Otherwise it
    // is a loose tail.
    const bool isDot = _board.GetDotColor(path[position]) == colorIndex;
    ShowLayer(frmLine, colorIndex, isDot ? _layout.pages.head : _layout.pages.tail);
    RotateLine(frmLine, towards(position == 0 ? 1 : -1));
}

void FlowBoardView::RefreshAllLineBg() {
    for (UIFlowGridFrame* frmGrid : std::views::values(_dicGridFrame)) {
        frmGrid->frmLineBg->SetVisible(false);
        frmGrid->frmLineBg2->SetVisible(false);
    }
    for (int color = 0; color < _board.colorCount(); ++color) {
        // With NO_COLOR selected nothing is skipped and all paths get their tint.
        if (color == _rules.selectColorIndex())
            continue;
        for (const int gridIndex : _rules.path(color)) {
            const UIFlowGridFrame& frmGrid = *_dicGridFrame.at(gridIndex);
            ShowLayer(_board.IsBridge(gridIndex) ? *frmGrid.frmLineBg2 : *frmGrid.frmLineBg, color, _layout.pages.bg);
        }
    }
}

void FlowBoardView::ShowTipMarks(int colorIndex) {
    const FlowPath& answer = _board.answer(colorIndex);
    // The refreshes do not hide these marks again; the pool's reset does.
    for (const int dot : {answer.front(), answer.back()})
        _dicGridFrame.at(dot)->imgTip->SetVisible(true);
}

// The line layer of a path's tail, unless that is an end dot or a bridge.
UIFlowLineFrame* FlowBoardView::GetLooseTail(int colorIndex) const {
    const FlowPath& path = _rules.path(colorIndex);
    // The test for an empty path must come first, because the others read its last cell.
    if (path.empty() || _board.GetDotColor(path.back()) != NO_COLOR || _board.IsBridge(path.back()))
        return nullptr;
    return _dicGridFrame.at(path.back())->frmLine;
}

// Needs a selected colour with a path, and must follow RefreshAllLine, which would stop the tail's
// transition.
void FlowBoardView::ShowTouchBeginEffect(Vec2 touchPos) {
    const int color = _rules.selectColorIndex();
    ShowLayer(*_frmSelect, color, FlowLineType::Select);
    FollowTouch(touchPos);
    if (UIFlowLineFrame* tail = GetLooseTail(color))
        tail->tTailTouchBegin->Play();

    const FlowPath& path = _rules.path(color);
    for (const int dot : {_board.answer(color).front(), _board.answer(color).back()}) {
        // Invites the finger to the dots still to be reached. A path of one cell plays both dots;
        // a longer one that starts at a dot plays just the opposite one, and a complete path plays
        // none.
        if (path.size() == 1 || (dot != path.front() && dot != path.back()))
            _dicGridFrame.at(dot)->frmLine->tHeadClick->Play();
    }
}

void FlowBoardView::FollowTouch(Vec2 touchPos) {
    _frmSelect->SetCenter(touchPos);
}

void FlowBoardView::ShowTouchEndEffect(int colorIndex) {
    _frmSelect->SetVisible(false);
    if (UIFlowLineFrame* tail = GetLooseTail(colorIndex))
        tail->tTailTouchEnd->Play();
}

void FlowBoardView::ShowLinkCompleteEffect(int colorIndex) {
    ShowLayer(*_frmLinkComplete, colorIndex, FlowLineType::LinkComplete);
    // The path must not be empty, as the effect sits on its last cell.
    _frmLinkComplete->SetCenter(GetGridCenter(_rules.path(colorIndex).back()));
    _frmLinkComplete->tLinkComplete->Play();
}

void FlowBoardView::ShowCompleteEffect() {
    for (const auto& [gridIndex, frmGrid] : _dicGridFrame) {
        const IVec2 place = _board.GetColumnAndLine(gridIndex);
        frmGrid->tComplete->Play(PlayOptions{.delay = (place.x + place.y) * WAVE_STEP_SECONDS});
    }
}

} // namespace mirvel::line_connect
