#pragma once

#include "games/line_connect/view/flow/FlowWindow.h"

namespace mirvel::line_connect {

// Line-connect on hexagonal cells.
class FlowHexesWindow : public FlowWindow {
protected:
    FlowLayout GetLayout(IVec2 boardSize) const override;
};

} // namespace mirvel::line_connect
