#pragma once

#include "engine/core/Enum.h"

namespace mirvel::block {

enum class BlockLevelType { Rect, Triangle, Hexes };
enum class BlockMapGridState { CANT_PLACE, CAN_PLACE };

struct BlockDefine {
    static constexpr int ONE_LINE_MAX_SHAPE_COUNT = 5; // More shapes than this take two rows of the tray.
    static constexpr float PLACE_SHAPE_SCALE = 1;
    static constexpr float UNPLACE_SHAPE_SCALE_ONE_LINE = 0.4f;
    static constexpr float UNPLACE_SHAPE_SCALE_TWO_LINE = 0.2f;
    static constexpr float SHAPE_TWEEN_TIME = 0.1f;
    static constexpr const char* GUIDE_LEVEL = "1_1";
    // Both below "Sound/".
    static constexpr const char* SOUND_PLACE_SHAPE = "Block/placeShape";
    static constexpr const char* SOUND_FINISH = "Tangram/finish";
};

} // namespace mirvel::block
