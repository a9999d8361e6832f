#pragma once

#include "games/tangram_block/model/tangram/TangramLevelData.h"
#include "ui/toolkit/core/Element.h"

namespace mirvel::UI::Tangram {
class UITangramPlayFrame;
class UITangramShapeFrame;
} // namespace mirvel::UI::Tangram

namespace mirvel::tangram {

// Draws a stage's container, holes and shadow into a play frame, and converts between grid units and that frame's
// pixels. The frame owns all that is drawn, and must outlive the board.
class TangramBoard {
public:
    using ShapeFrame = UI::Tangram::UITangramShapeFrame;

    // A dragged piece is held this many pixels above the finger.
    static constexpr float LIFT = 60;

    TangramBoard(UI::Tangram::UITangramPlayFrame& frmPlay, const TangramLevelData& levelData);

    // A new frame in the pieces' layer.
    ShapeFrame& AddShapeFrame();
    void ShowPiece(ShapeFrame& frame, int index) const;
    void BringToTop(ShapeFrame& frame);

    // The position of a piece's frame when the piece is moved by `place`.
    Vec2 PositionAt(const Element& frame, Point place) const;
    // The place that a finger aims a piece at, and back.
    Point PlaceAimedAt(const Element& frame, Vec2 touchPos) const;
    Vec2 TouchFor(const Element& frame, Point place) const;

    // Without `exact`, the shadow is a glow around the piece's box.
    void ShowShadow(int index, Point place, bool exact);
    void HideShadow();

private:
    void InitCanPlaceBg();
    void AddHole(const Polygon& hole);
    Vec2 origin() const;
    Polygon InPixels(Polygon polygon) const;
    std::vector<Vec2> RoundedPixels(const Polygon& polygon) const;
    int ShapeLayerIndex() const;

    UI::Tangram::UITangramPlayFrame& _frmPlay;
    TangramLevelData _levelData;
    Point _gridSize{}; // Pixels per unit.
};

} // namespace mirvel::tangram
