/*
 * Holds the fixed sizes, counts and line colours of the fire game, and declares the lookup of its
 * stage texts.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/game/GameName.h"

namespace mirvel::grid_puzzles {

struct IgnisColor {
    Color normalLineColor;
    Color nonFlammableLineColor;
};

// Lengths are world units.
struct IgnisDefine {
    static constexpr const char* IGNIS_ASSETS = "Prefabs/Ignis/IgnisAssets";
    static constexpr float SHADOW_OFFSET = 0.02f;
    // Corner, then width and height, which centres the area on the origin: -2.125 + 4.25 = 2.125.
    static constexpr Rect LEVEL_BOUND_RECT{-2.125f, -3.125f, 4.25f, 6.25f};
    static constexpr float TOUCH_RANGE = 0.5f;
    static constexpr int GENERATE_SHAPE_POINT_COUNT = 30;
    static constexpr int COLOR_COUNT = 3;
    static constexpr int RESET_GUIDE_COUNT = 3;
    static constexpr int TIP_GUIDE_COUNT = 5;
    static constexpr std::array<std::string_view, 4> LST_GUIDE_LEVEL{"1_1", "1_2", "1_3", "3_3"};
    // RandomColor draws the row number below COLOR_COUNT, so a new theme needs a row here and a
    // higher count.
    static constexpr std::array<IgnisColor, COLOR_COUNT> LST_COLOR{{
        {Color::Bytes(44, 185, 243), Color::Bytes(152, 219, 247)},
        {Color::Bytes(240, 118, 146), Color::Bytes(247, 205, 215)},
        {Color::Bytes(232, 176, 43), Color::Bytes(247, 230, 190)},
    }};

    // Empty for a stage that has none.
    static std::string GetGuideTip(GameMode gameMode, int gameLevel);
};

} // namespace mirvel::grid_puzzles
