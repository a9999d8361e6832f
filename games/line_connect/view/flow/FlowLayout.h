#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace mirvel::line_connect {

// The pages of a line component's ctrlLineType.
enum class FlowLineType {
    None,
    RectBg,
    RectInit,
    RectHead,
    RectBody,
    RectTail,
    RectBridge,
    HexesBg,
    HexesInit,
    HexesHead,
    HexesBody,
    HexesTail,
    Select,
    LinkComplete
};

// All that the look of a square board and of a hexagonal one differ in.
struct FlowLayout {
    struct Pages {
        FlowLineType bg, init, head, body, tail;
    };

    float sizeScale = 1;
    Vec2 gridSize{}; // Of a cell component, before it is scaled about its centre.
    const char* bgPattern = "";
    float bgScale = 1;
    Pages pages{};
    // From the middle of the background to the centre of the cell at a column and line.
    std::function<Vec2(IVec2)> centerOf;
};

} // namespace mirvel::line_connect
