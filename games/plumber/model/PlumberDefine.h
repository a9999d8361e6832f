#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

// The vocabulary of the pipe game. Stages store these values as numbers.
// Cells count row by row from the top-left corner; rotations are degrees, clockwise on screen.
namespace mirvel::plumber {

// At rotation 0:   STRAIGHT │   KNEED └   TMODE ┤   START and END ╷
enum class PipeType { DEFAULT, STRAIGHT, KNEED, TMODE, START, END };

enum class PlumberDirection { UP, RIGHT, DOWN, LEFT };

// Colours mix by adding their values. WHITE is no water.
enum class PipeColor { WHITE, RED, BLUE, PURPLE, GREEN, YELLOW, CYAN };

enum class PlumberEvent {
    PIPE_COLOR_CHANGE,    // On a pipe; carries the PipeModel*.
    PIPE_ROTATE,          // On a pipe; carries the turn in degrees, a float.
    ONE_PIPE_ROTATE_OVER, // On a pipe, sent by its view when the turn has been shown.
    ACCESS_ALL_ANSWER,    // On PlumberModel: the board is solved.
};

struct PlumberDefine {
    static constexpr float ROTATE_DURATION = 0.1f; // Seconds per quarter turn.
    static constexpr int ROTETION_PER_CLICK = 90;
    static constexpr int COLOR_NUM = 6;
    static constexpr int MAX_MAP_LENGTH = 9;
};

inline constexpr int QUARTER_TURN = PlumberDefine::ROTETION_PER_CLICK;
inline constexpr int HALF_TURN = 180;
inline constexpr int FULL_TURN = 360;

inline constexpr std::array DIRECTIONS{PlumberDirection::UP, PlumberDirection::RIGHT, PlumberDirection::DOWN,
                                       PlumberDirection::LEFT};

constexpr PlumberDirection Turned(PlumberDirection direction, int degrees) {
    return DIRECTIONS[Wrap(ToInt(direction) + degrees / QUARTER_TURN, DIRECTIONS.size())];
}

constexpr int ClockwiseTurn(int from, int to) {
    return Wrap(to - from, FULL_TURN);
}

// Starts and ends are fixed in play; every other pipe is ordinary.
constexpr bool IsTerminal(PipeType type) {
    return type == PipeType::START || type == PipeType::END;
}

constexpr bool IsBlendColor(PipeColor color) {
    return color == PipeColor::PURPLE || color == PipeColor::YELLOW || color == PipeColor::CYAN;
}

} // namespace mirvel::plumber
