#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace mirvel::one_stroke {

enum class PointType { NORMAL, DYNAMIC, TRANSFER };

// In the order in which the rules look for the link of a step.
enum class LinkKind { ARROW, DYNAMIC_ARROW, DOUBLE_ARROW, SINGLE, DOUBLE };

inline constexpr int NO_POINT = -1;
inline constexpr float UI_PER_LEVEL_UNIT = 100;

// Stages have y up and the screen has y down; both count from the middle of the board.
inline Vec2 LevelToUi(Vec2 position) {
    return Vec2(position.x, -position.y) * UI_PER_LEVEL_UNIT;
}

struct OneLineDefine {
    static constexpr int TIP_COST = 25; // The shared hint button charges its own price.
    static constexpr int TIP_ADD_NUM = 3;
    static constexpr float CONTINUOUS_LINK_TIME = 5;
    static constexpr int CONTINUOUS_LINK_SOUND_COUNT = 15;

    static constexpr const char* ONELINE_TEMPLATES = "Prefabs/OneLine/";
    static constexpr const char* SOUND_LINK = "OneLine/1line_connect{0}";
    static constexpr const char* FINISH_EFFECT = "ConfettiBlastRainbow";

    static constexpr uint32_t HX_XINGXING = 0xF7B731;
    static constexpr uint32_t HX_LANXT = 0xF7B731;
    static constexpr uint32_t HX_NO_LINK = 0xE2E2E2;
    static constexpr uint32_t HX_SHUANXT = 0xE2E2E2;
};

// Stars for the time that a stage took.
struct OneLineTool {
    static constexpr int THREE_STAR_SECONDS = 60;
    static constexpr int TWO_STAR_SECONDS = 180;

    static constexpr int GetStar(int passSecond) {
        return passSecond < THREE_STAR_SECONDS ? 3 : passSecond < TWO_STAR_SECONDS ? 2 : 1;
    }
    // -1 when any time will do.
    static constexpr int GetStarNeedTime(int star) {
        return star >= 3 ? THREE_STAR_SECONDS : star == 2 ? TWO_STAR_SECONDS : -1;
    }
};

} // namespace mirvel::one_stroke
