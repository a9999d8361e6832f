#pragma once

namespace mirvel {

// The members' names are spelled into preference keys: renaming one loses the player's progress.
// There is no game 0, and DEF stands for the current selection.
enum class GameName {
    ONE_LINE = 1,
    COLOR_FILL,
    PLUMBER,
    MAZE_DASH,
    TANGRAM,
    TANGRAM_SHAPES,
    TANGRAM_CLASSIC,
    ONE_LINE_EXTEND,
    FLOW,
    BLOCK,
    FLOW_EXTEND,
    SUDOKU,
    FILL_ONE_LINE,
    ESCAPE,
    WEAVE_LINE,
    ONE_LINE_CURVE,
    IGNIS,
    MOONIE,
    MAZE_MORE,
    GEAR,
    SHIKAKU,
    FOLDING_BLOCKS,
    TRIANGLE_BLOCK,
    DEF,
};

// The difficulty modes, saved by name too. Players, stage keys and records see mode + 1.
enum class GameMode {
    EASY,
    NORMAL,
    HARD,
    ELITE,
    ELITE2,
    EXPERT,
    EXPERT2,
    MASTER,
    MASTER2,
    MODE10,
    MODE11,
    MODE12,
    MODE13,
    MODE14,
    MODE15,
    DEF,
};

} // namespace mirvel
