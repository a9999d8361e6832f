#pragma once

#include "UI/Common/BottomAreaFrame.h"

namespace mirvel::UI::Common {

// The bar below every board: home, reset, hint and, in some games, undo. Each game's package derives its own from it.
// The bar only reports its ad placements, ahead of the handlers that the play window adds.
class UIBottomAreaFrame : public UIBottomAreaFrameFields {
protected:
    void ConstructFromXML() override;
};

} // namespace mirvel::UI::Common
