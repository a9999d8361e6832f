#pragma once

#include "UI/Tangram/TangramShapeFrame.h"
#include "engine/geometry/Polygon.h"

namespace mirvel::UI::Tangram {

// One piece, or the tutorial's ghost of one. Its position is the middle of its lower edge.
class UITangramShapeFrame : public UITangramShapeFrameFields {
public:
    // Takes the shape of an outline in pixels, and the colour of the piece with that number.
    void ShowPiece(int index, const Polygon& outline) {
        const std::vector<Vec2> corners(outline.vertices.begin(), outline.vertices.end());
        SetSize(outline.Bounds().size());
        graphMask->DrawPolygon(corners, Color::White());
        graphBevel->DrawPolygon(corners, Color::Clear());
        graphEdge->DrawPolygon(corners, Color::Clear());
        imgFixed->SetCenter(outline.InnermostPoint());
        ctrlImage->SetSelectedIndex(index % ctrlImage->pageCount());
    }
};

} // namespace mirvel::UI::Tangram
