/*
 * Gathers the curve game's tuning numbers and its texture, prefab and sound names, and maps a
 * stage key to its tip text. The model and the level loader take their limits from here.
 */
#pragma once

#include <array>
#include <string>

#include "framework/text/GameText.h"

namespace mirvel::one_stroke {

struct OneLineCurveDefine {
    static constexpr int COLOR_COUNT = 5;
    // How many links one hint carries on along the solution.
    static constexpr int ONCE_TIP_STEP = 3;
    static constexpr float AUTO_DRAW_ONC_CURVE_TIME = 0.5f;
    // The longest gap between two finished links that still extends the streak, measured by
    // Time::now(); a gap of exactly this much counts.
    static constexpr float CONTINUOUS_ADD_TIME = 5;
    static constexpr int CONTINUOUS_ADD_SOUND_COUNT = 15;
    // It also sets the shortest link a level may have, 1/8 of a unit, so lowering it makes the
    // loader refuse links it takes now.
    static constexpr int SMOOTHNESS = 8; // Samples per level unit of a Bezier curve.
    static constexpr std::array<std::string_view, 1> LST_GUIDE_LEVEL{"1_1"};

    // Where a name has {0}, that is the colour, from 1.
    static constexpr const char* ONE_LINE_CURVE_TEXTURE = "Textures/OneLineCurve/OneLineCurve";
    static constexpr const char* POINT_IMG = "Point{0}";
    static constexpr const char* POINT_SHADOW_IMG = "PointShadow";
    static constexpr const char* CURVE_IMG = "Curve{0}";
    static constexpr const char* CURVE_BG_IMG = "CurveBg";
    static constexpr const char* CURVE_DASH_BG_IMG = "CurveDashBg";
    static constexpr const char* CURVE_DASH_IMG = "CurveDash{0}";
    static constexpr const char* ARROW_IMG = "Arrow";
    static constexpr const char* ARROW_SHADOW_IMG = "ArrowShadow";

    static constexpr const char* CURVE_TEMPLATE = "Prefabs/OneLineCurve/Curve";
    static constexpr const char* POINT_TEMPLATE = "Prefabs/OneLineCurve/Point";
    static constexpr const char* ARROW_TEMPLATE = "Prefabs/OneLineCurve/Arrow";
    static constexpr const char* POINT_EFFECT = "Prefabs/OnelineCurve/PointEffect{0}";
    static constexpr const char* FAIL_POINT_EFFECT = "Prefabs/OnelineCurve/FailPointEffect";

    static constexpr const char* SOUND_ADD_CURVE = "OneLine/1line_connect{0}"; // {0} is the streak.

    // The line above the board of a stage such as "2_36"; mostly empty.
    static std::string GetGuideTip(std::string_view level) {
        // The line game's guide table uses these two texts as well, so rewording one changes both
        // games.
        if (level == "2_36")
            return GameText::OL_GUIDE_2_10();
        return level == "4_1" ? GameText::OL_GUIDE_1_10() : std::string();
    }
};

} // namespace mirvel::one_stroke
