#pragma once

namespace mirvel::sudoku {

// The game sends no events of its own: its windows talk through Message.
enum class SudokuEvent {};

struct SudokuDefine {
    static constexpr int NODE_EDGE = 64;
    static constexpr int NODE_PITCH = NODE_EDGE + 1; // A grid line lies between two cells.
};

} // namespace mirvel::sudoku
