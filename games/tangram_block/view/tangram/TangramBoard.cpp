/*
 * Turns grid units into play-frame pixels and back, and draws the stage with them. The constructor
 * fits the container's layers to the stage's proportions, which fixes _gridSize; holes, pieces and
 * shadow are then scaled by it. PositionAt serves the drawing of pieces at rest, while
 * PlaceAimedAt and TouchFor translate between a finger and a place. Those two must stay exact
 * inverses, or a guide would point where a drag does not lead.
 */
#include "games/tangram_block/view/tangram/TangramBoard.h"

#include "UI/Tangram/CanPlaceFrame.h"
#include "UI/Tangram/TangramHollowedFrame.h"
#include "UI/Tangram/TangramPlayFrame.h"
#include "UI/Tangram/TangramShapeShadowFrame.h"
#include "games/tangram_block/view/tangram/UITangramShapeFrame.h"
#include "ui/common/effects/UIFinishEffectFrame.h"

namespace mirvel::tangram {
namespace {

// In grid units. Pieces are drawn a little large, so that no crack shows between neighbours.
constexpr double SEAM_COVER = 0.01;

Vec2 Rounded(Vec2 pixels) {
    return glm::roundEven(pixels);
}

} // namespace

// Keeps its own copy of the stage. The background comes first, because AddHole needs the _gridSize
// that it computes.
TangramBoard::TangramBoard(UI::Tangram::UITangramPlayFrame& frmPlay, const TangramLevelData& levelData)
    : _frmPlay(frmPlay), _levelData(levelData) {
    InitCanPlaceBg();
    for (const Polygon& hole : _levelData.lstHollowedPolygon)
        AddHole(hole);
}

void TangramBoard::InitCanPlaceBg() {
    const Vec2 cells(_levelData.columnCount, _levelData.lineCount);
    for (Element* layer : std::array<Element*, 3>{_frmPlay.frmCanPlaceBg, _frmPlay.frmShadow, _frmPlay.frmFinish}) {
        const Vec2 center = layer->box().center();
        // Shrinks the shorter side to the grid's proportions. An 800 by 800 layer with 8 columns
        // and 4 lines becomes 800 by 400, so a unit is 100 pixels both ways.
        layer->SetSize(layer->size() * cells / std::max(cells.x, cells.y));
        layer->SetCenter(center);
    }
    _gridSize = _frmPlay.frmCanPlaceBg->size() / cells;

    const std::vector<Vec2> outline = RoundedPixels(_levelData.canPlaceContainer);
    for (Graph* mask : {_frmPlay.frmCanPlaceBg->graphMask, _frmPlay.frmShadow->graphMask, _frmPlay.frmFinish->gpMask})
        mask->DrawPolygon(outline, Color::White());
    _frmPlay.frmCanPlaceBg->graphEdge->DrawPolygon(outline, Color::Clear());
    _frmPlay.frmFinish->SetMask(_frmPlay.frmFinish->gpMask);
}

void TangramBoard::AddHole(const Polygon& hole) {
    const Polygon::Box box = hole.Bounds();
    // The frame itself sits at the box's corner, so the outline is drawn relative to that corner;
    // otherwise the offset would count twice.
    const std::vector<Vec2> outline = RoundedPixels(hole.Moved(-box.min));
    auto* frame = _frmPlay.frmCanPlaceBg->AddChild(UI::Tangram::UITangramHollowedFrame::CreateInstance());
    frame->SetPosition(box.min * _gridSize);
    frame->SetSize(box.size() * _gridSize);
    frame->imgMask->DrawPolygon(outline, Color::White());
    frame->graphEdge->DrawPolygon(outline, Color::Clear());
}

TangramBoard::ShapeFrame& TangramBoard::AddShapeFrame() {
    return *_frmPlay.AddChild(ShapeFrame::CreateInstance(), ShapeLayerIndex());
}

void TangramBoard::ShowPiece(ShapeFrame& frame, int index) const {
    frame.ShowPiece(index, InPixels(_levelData.lstPolygon[index].Offset(SEAM_COVER)));
    // Shifts the icon against the solved place: with 50-pixel units, a piece solved at (2, 1) has
    // its icon at (-100, -50).
    frame.imgIcon->SetPosition(Rounded(-_levelData.lstStandardPos[index] * _gridSize));
}

void TangramBoard::BringToTop(ShapeFrame& frame) {
    _frmPlay.SetChildIndex(frame, ShapeLayerIndex());
}

// A piece frame's position is the middle of its lower edge, hence half the width and the full
// height. With the origin at (100, 100), 50-pixel units and place (2, 1), an 80 by 60 frame goes
// to (240, 210).
Vec2 TangramBoard::PositionAt(const Element& frame, Point place) const {
    return Rounded(origin() + Vec2(place * _gridSize) + Vec2(frame.width() / 2, frame.height()));
}

// Undoes TouchFor by subtracting the touch that would aim at (0, 0). The result is not rounded to
// the grid; the placement rules choose the landing.
Point TangramBoard::PlaceAimedAt(const Element& frame, Vec2 touchPos) const {
    return Point(touchPos - TouchFor(frame, {0, 0})) / _gridSize;
}

// Aims with the piece's middle, which is taken to be LIFT above the finger.
Vec2 TangramBoard::TouchFor(const Element& frame, Point place) const {
    return origin() + Vec2(place * _gridSize) + frame.size() / 2.0f + Vec2(0, LIFT);
}

void TangramBoard::ShowShadow(int index, Point place, bool exact) {
    UI::Tangram::UITangramShapeShadowFrame& shadow = *_frmPlay.frmShadow;
    const Polygon outline = InPixels(_levelData.lstPolygon[index].Moved(place));
    shadow.SetVisible(true);
    shadow.imgShadow->SetPosition(outline.Bounds().min);
    shadow.imgShadow->SetSize(outline.Bounds().size());
    shadow.ctrlCanPlace->SetSelectedPage("accepted");
    shadow.ctrlLook->SetSelectedPage(exact ? "solid" : "glow");
    // The glow needs just the box, so the mask is redrawn for the exact look alone.
    if (exact)
        shadow.graphMask->DrawPolygon({outline.vertices.begin(), outline.vertices.end()}, Color::White());
}

void TangramBoard::HideShadow() {
    _frmPlay.frmShadow->SetVisible(false);
}

Vec2 TangramBoard::origin() const {
    return _frmPlay.frmCanPlaceBg->position();
}

// Works on its own copy, so the stage's polygons stay in grid units.
Polygon TangramBoard::InPixels(Polygon polygon) const {
    for (Point& vertex : polygon.vertices)
        vertex *= _gridSize;
    return polygon;
}

std::vector<Vec2> TangramBoard::RoundedPixels(const Polygon& polygon) const {
    std::vector<Vec2> corners;
    for (const Point vertex : polygon.vertices)
        corners.push_back(Rounded(vertex * _gridSize));
    return corners;
}

// Looked up on each call, because every added frame shifts graphShapes.
int TangramBoard::ShapeLayerIndex() const {
    return _frmPlay.GetChildIndex(_frmPlay.graphShapes) - 1;
}

} // namespace mirvel::tangram
