/*
 * Gathers constants for the app's size, prices, rewards and layer names. They are fixed when
 * compiling, except for the lobby type, which can change while the program runs.
 */
#pragma once

#include <array>

#include "framework/game/GameTheme.h"

namespace mirvel {

enum class LobbyType { SELECT_ALL_GAME, COLOR_FILL, ONE_LINE, SUDOKU };

// The compiled-in configuration of the whole app.
struct GlobalData {
    static constexpr int FRAME_RATE = 45; // Not applied: the engine keeps its own pace.
    static constexpr int ANTI_ALIASING = 0;
    static constexpr float PIXELS_PER_UNIT = 100;
    static constexpr int GUI_WIDTH = 640;
    static constexpr int GUI_HEIGHT = 1136;

    static constexpr int DEFAULT_AD_TO_TIPS_CNT = 5;
    static constexpr int FREE_TIP_CNT = 3;
    static constexpr int GAME_TIPS_COST = 50;                                       // Coins.
    // Day 1 is at index 0, so day 7 takes DAY_REWARD[6], which is 100. A day count must be brought
    // into 1 to 7 before it is used here.
    static constexpr std::array<int, 7> DAY_REWARD = {25, 30, 35, 40, 45, 50, 100}; // Coins, from day 1.

    static constexpr GameTheme DEFAULT_GAME_THEME = GameTheme::NORMAL;
    static constexpr const char* LANGUAGE = "zh_CN"; // Of the source texts.
    static constexpr const char* CLIENT_VERSION = "1.0.0";

    // One variable shared by all sources that include this header, so a change is seen everywhere.
    static inline LobbyType lobbyType = LobbyType::SELECT_ALL_GAME;
};

struct CommonDefine {
    static constexpr int BG_COLOR = 0x3EB9AE;
    // 250 for 10 comes to 25 each, and 700 for 30 to about 23.3.
    static constexpr int BUY_10_HINTS_COST = 250;
    static constexpr int BUY_30_HINTS_COST = 700;
};

struct SortingLayer {
    static constexpr const char* DEF = "Default";
    static constexpr const char* MAP = "Map";
    static constexpr const char* SPRITE = "Sprite";
    static constexpr const char* UI = "UI";
};

struct LayerDefine {
    static constexpr int UI = 5;
};

} // namespace mirvel
