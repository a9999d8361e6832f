/*
 * Lays out the square-cell board: the map, one frame and one tray shadow per shape, and the target
 * shadow that the base class moves about. CreateMap has to run first, since it resizes gpMapArea,
 * whose position is the origin of both grid conversions. Shapes, their shadows and the map cells
 * take their pixel sizes from the same InPixels, so they match cell for cell. Shadow cells come
 * from a pool, and the target shadow hands its own back before it takes the look of another shape.
 */
#include "games/tangram_block/view/block/BlockRectWindow.h"

#include "UI/Block/BlockGridFrame.h"
#include "UI/Block/BlockGridShadowFrame.h"
#include "UI/Block/BlockMapGridBgFrame.h"
#include "UI/Block/BlockMapGridFrame.h"
#include "UI/Block/BlockPlayFrame.h"
#include "UI/Block/BlockShapeFrame.h"

namespace mirvel::block {
namespace {

using namespace UI::Block;

// What stays behind in the tray is fainter than the shadow that marks the target.
constexpr float TRAY_SHADOW_ALPHA = 0.4f;

Vec2 InPixels(IVec2 cells) {
    return Vec2(cells) * Vec2(BlockRectWindow::GRID_WIDTH, BlockRectWindow::GRID_HEIGHT);
}

Owned<Element> NewShadowCell() {
    return UIBlockGridShadowFrame::CreateInstance();
}

} // namespace

BlockRectWindow::BlockRectWindow() : _blockGridShadowFramePool(&NewShadowCell) {}

void BlockRectWindow::CreateMap() {
    Element& area = *_frmPlay->gpMapArea;
    // The centre is read before the resize and restored after it, so a small map stays in the
    // middle of the space laid out for it.
    const Vec2 center = area.box().center();
    area.SetSize(InPixels({levelData().mapWidth, levelData().mapHeight}));
    area.SetCenter(center);
    for (int index = 0; index < std::ssize(levelData().lstMapGrid); ++index) {
        if (levelData().lstMapGrid[index] != BlockMapGridState::CAN_PLACE)
            continue;
        const IVec2 cell = BlockModelProxy::inst().GetColumnAndLine(index);
        // The rim goes in at the area's own index, which pushes the area up by one. The index is
        // therefore read again for the grid cell, which goes just above the area. Rims thus end up
        // beneath the area and cells above it, so no rim covers a neighbouring cell.
        auto* rim = _frmPlay->AddChild(UIBlockMapGridBgFrame::CreateInstance(), _frmPlay->GetChildIndex(&area));
        auto* grid = _frmPlay->AddChild(UIBlockMapGridFrame::CreateInstance(), _frmPlay->GetChildIndex(&area) + 1);
        rim->SetPosition(GridPosToFramePos(cell));
        grid->SetPosition(GridPosToFramePos(cell));
        // Makes a chequerboard: cell (2, 1) gets page 1, its neighbour (3, 1) page 0.
        grid->ctrlGridType->SetSelectedIndex((cell.x + cell.y) % 2);
    }
}

void BlockRectWindow::CreateAllShape() {
    for (int index = 0; index < levelData().shapeCount(); ++index) {
        Component& shadow = AddShadowHolder();
        // With the pivot in the middle, the tray scale shrinks the shadow towards its centre and
        // not towards a corner.
        shadow.SetPivot(Vec2(0.5f));
        shadow.SetAlpha(TRAY_SHADOW_ALPHA);
        FillWithShadow(shadow, levelData().lstShape[index]);
        _lstShapeShadowFrame.push_back(&shadow);
        CreateShape(index);
    }
}

// Frames are appended in index order, so a shape's index is also its place in _lstShapeFrame.
void BlockRectWindow::CreateShape(int shapeIndex) {
    const BlockShapeData& shape = levelData().lstShape[shapeIndex];
    auto* frame = _frmPlay->frmShapesLayer->AddChild(UIBlockShapeFrame::CreateInstance());
    frame->name = fmt::format("shape{}", shapeIndex);
    frame->SetSize(InPixels(shape.size()));
    const std::vector<IVec2> cells = shape.Cells();
    for (const IVec2 cell : cells) {
        // The links bridge the gaps to cells of the same shape. For cells (0, 0), (1, 0) and (0,
        // 1), the first shows its right and down links but not the one across, which needs (1, 1)
        // as well.
        const auto goesOn = [&](IVec2 step) { return std::ranges::count(cells, cell + step) > 0; };
        auto* grid = frame->AddChild(UIBlockGridFrame::CreateInstance());
        grid->SetPosition(InPixels(cell));
        grid->ctrlGridColor->SetSelectedIndex(shapeIndex % grid->ctrlGridColor->pageCount());
        grid->linkRight->SetVisible(goesOn({1, 0}));
        grid->linkDown->SetVisible(goesOn({0, 1}));
        grid->linkAcross->SetVisible(goesOn({1, 0}) && goesOn({0, 1}) && goesOn({1, 1}));
    }
    _lstShapeFrame.push_back(frame);
}

// Takes the nearest cell, not the one that contains the point: 95 pixels right of the area's left
// edge is 1.58 cells and gives column 2. The result is not clamped, so it may be negative or
// beyond the map.
IVec2 BlockRectWindow::FramePosToGridPos(Vec2 framePos) const {
    return glm::roundEven((framePos - _frmPlay->gpMapArea->position()) / InPixels({1, 1}));
}

Vec2 BlockRectWindow::GridPosToFramePos(IVec2 gridPos) const {
    return _frmPlay->gpMapArea->position() + InPixels(gridPos);
}

void BlockRectWindow::GenerateShapeShadowFrame(int shapeIndex) {
    for (Element* cell : _frmShapeShadow->children())
        _blockGridShadowFramePool.Store(cell->RemoveFromParent());
    FillWithShadow(*_frmShapeShadow, levelData().lstShape[shapeIndex]);
}

// Adds cells without removing old ones, so the holder must come in empty.
void BlockRectWindow::FillWithShadow(Component& holder, const BlockShapeData& shape) {
    holder.SetSize(InPixels(shape.size()));
    for (const IVec2 cell : shape.Cells())
        holder.AddChild(_blockGridShadowFramePool.Get())->SetPosition(InPixels(cell));
}

} // namespace mirvel::block
