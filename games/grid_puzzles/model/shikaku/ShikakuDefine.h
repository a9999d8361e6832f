#pragma once

#include <string>

#include "framework/game/GameName.h"

namespace mirvel::grid_puzzles {

struct ShikakuDefine {
    static constexpr int GRID_COLOR_TIP_LEVEL_COUNT = 10;
    static constexpr const char* SOUND_FILL = "Sound/Shikaku/fill";
    static constexpr const char* SOUND_COMPLETE = "Sound/Shikaku/complete";

    // Empty for a stage that has none.
    static std::string GetTipText(GameMode gameMode, int gameLevel);
};

// A link says that the neighbour on that side has the same colour.
struct ShikakuGridLinkFlag {
    static constexpr int TOP_LINK = 1;
    static constexpr int BOTTOM_LINK = 2;
    static constexpr int LEFT_LINK = 4;
    static constexpr int RIGHT_LINK = 8;
    static constexpr int TOP_LEFT_LINK = 16;
    static constexpr int BOTTOM_LEFT_LINK = 32;
    static constexpr int TOP_RIGHT_LINK = 64;
    static constexpr int BOTTOM_RIGHT_LINK = 128;
    static constexpr int IS_TARGET_GRID = 256;
};

// The straight links have the values that they have on the board.
struct ShikakuShapeGridFlag {
    static constexpr int TOP_LINK = 1;
    static constexpr int BOTTOM_LINK = 2;
    static constexpr int LEFT_LINK = 4;
    static constexpr int RIGHT_LINK = 8;
    static constexpr int IS_TARGET_GRID = 16;
};

} // namespace mirvel::grid_puzzles
