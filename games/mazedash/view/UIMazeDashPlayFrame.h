#pragma once

#include "UI/MazeDash/MazeDashPlayFrame.h"

namespace mirvel::UI::MazeDash {

// The board's geometry and layers, which play and the editor share.
class UIMazeDashPlayFrame : public UIMazeDashPlayFrameFields {
public:
    // Wider boards are scaled down to the width of this many columns.
    static constexpr int PLAYER_FRAME_SIZE = 5;

    // Makes and renders the cells, and fits the frame to them.
    void SetBoard(int cellCount, int colCount);
    Vec2 CenterOf(int cell) const { return lstMap->GetChildAt(cell)->box().center(); }

    // Adds a view that takes no touches, centred on a cell and just below a layer's marker.
    template <class View>
    View* Put(Owned<View> view, int cell, const Element* layer) {
        view->SetTouchable(false);
        view->SetCenter(CenterOf(cell));
        return AddChild(std::move(view), GetChildIndex(layer));
    }
};

} // namespace mirvel::UI::MazeDash
