#pragma once

#include <array>
#include <string_view>

#include "engine/core/Enum.h"

namespace mirvel::colorfill {

// The values of the enumerations are stored in level files.

// NONE is an empty cell in play, and a hole in a solution.
enum class ColorType { BLACK, BLUE, CYAN, GREEN1, GREEN, ORANGE, PINK, PURPLE, RED, YELLOW, NONE };

// A plain arrow names the way out of its cell. A bent one names the side of the way in, then the way out.
enum class ArrowType {
    UP,
    DOWN,
    RIGHT,
    LEFT,
    DOWN_LEFT,
    DOWN_RIGHT,
    LEFT_DOWN,
    LEFT_UP,
    RIGHT_DOWN,
    RIGHT_UP,
    UP_LEFT,
    UP_RIGHT,
};

// How a painted cell lies in its path. INIT is a path of one cell.
enum class ShapeType { INIT, START, CORNER, LINE, END };

struct ColorFillDefine {
    static constexpr int ColorFillSize = 140;
    // The most columns or rows of a board. Beyond it cells are too small for a finger.
    static constexpr int MAX_BOARD_SIDE = 20;
};

struct FillOneLineDefine {
    static constexpr int ColorFillSize = 106;
    static constexpr int ONCE_TIP_GRID_COUNT = 5;
    // The stages that show the hand, as game number, level and stage.
    static constexpr std::array<std::string_view, 1> GUIDE_LEVEL_LIST{"13_1_1"};
};

} // namespace mirvel::colorfill
