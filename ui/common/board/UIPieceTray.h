#pragma once

#include "UI/Common/PieceTray.h"

namespace mirvel::UI::Common {

// The tray of the games in which pieces are dragged onto a board. It holds only the slots, not the pieces.
class UIPieceTray : public UIPieceTrayFields {
public:
    // Lays the slots out by a page of ctrlShapeCount. Those without a piece take no touches.
    void Arrange(std::string_view page, int pieceCount) {
        ctrlShapeCount->SetSelectedPage(page);
        for (int index = 0; index < numChildren(); ++index)
            GetChildAt(index)->SetTouchable(index < pieceCount);
    }

    // In the parent's space.
    Vec2 SlotCenter(int index) const { return position() + GetChildAt(index)->position(); }
};

} // namespace mirvel::UI::Common
