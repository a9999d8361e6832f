#pragma once

#include "engine/core/Math.h"

namespace mirvel::grid_puzzles {

struct FoldingBlocksDefine {
    static constexpr const char* FOLDING_BLOCKS_ASSETS = "Prefabs/FoldingBlocks/FoldingBlocksAssets";

    static constexpr float SWIPE_RESPONSE_DISTANCE = 25; // Pixels, on either axis.
    static constexpr float ROTATE_TWEEN_TIME = 0.5f;
    static constexpr float RESET_TWEEN_TIME = 0.2f; // Each half of the pulse.

    // World units.
    static constexpr Rect GAME_RANGE{-2.9f, -3.6f, 5.8f, 7.5f};
    static constexpr float MAX_GRID_SIZE = 1.5f;
};

} // namespace mirvel::grid_puzzles
