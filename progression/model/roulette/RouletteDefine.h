#pragma once

#include <array>

#include "engine/core/Random.h"

namespace mirvel {

enum class RouletteRewardType { ADD_COIN, USE_TIP, BUY_GOODS };

struct RouletteRewardStruct {
    RouletteRewardType rewardType;
    int rewardCount;   // Without a video.
    int adRewardCount; // With one.
    float probability;
};

// The slots of the three prize wheels, and the limits of the entrance button.
// The wheels' pictures in the Lobby package show these amounts: change them together.
struct RouletteDefine {
    using Table = std::array<RouletteRewardStruct, 6>;
    using enum RouletteRewardType;

    static constexpr int MAX_TRY_COUNT = 3;
    static constexpr int MAX_GOLD = 300;
    static constexpr int MAX_NOT_WATCH_AD = 5;
    static constexpr float ENTRANCE_MAX_SHOW_TIME = 45; // Seconds.
    static constexpr float ENTRANCE_MAX_SHOW_TIME_PRE_LEVEL = 10;
    static constexpr int FIRST_REWARD = 4; // A slot of the first wheel.
    static constexpr int ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT = 2;
    static constexpr int ROULETTE_COIN_NOT_WATCH_AD_REWARD = 4; // A slot of the first wheel.

    static constexpr Table REWARD_LIST{{
        {ADD_COIN, 10, 40, 0.3f},
        {ADD_COIN, 20, 60, 0.2f},
        {ADD_COIN, 100, 200, 0.05f},
        {USE_TIP, 1, 1, 0.15f},
        {USE_TIP, 0, 1, 0.25f},
        {BUY_GOODS, 0, 480, 0.05f},
    }};
    static constexpr Table REWARD_LIST2{{
        {ADD_COIN, 20, 20, 0.3f},
        {ADD_COIN, 40, 40, 0.2f},
        {USE_TIP, 1, 1, 0.1f},
        {ADD_COIN, 30, 30, 0.25f},
        {ADD_COIN, 100, 100, 0.05f},
        {USE_TIP, 1, 1, 0.1f},
    }};
    static constexpr Table REWARD_LIST3{{
        {ADD_COIN, 15, 15, 0.1f},
        {ADD_COIN, 30, 30, 0.25f},
        {ADD_COIN, 50, 50, 0.1f},
        {ADD_COIN, 20, 20, 0.15f},
        {ADD_COIN, 25, 25, 0.35f},
        {ADD_COIN, 100, 100, 0.05f},
    }};

    // The slot that a roll from 0 to 1 lands on. A roll that rounding carries past the table gives the last.
    static constexpr int SlotAt(const Table& table, float roll) {
        constexpr float TOLERANCE = 1e-6f;
        const int last = static_cast<int>(table.size()) - 1;
        for (int slot = 0; slot < last; ++slot) {
            roll -= table[slot].probability;
            if (roll <= TOLERANCE)
                return slot;
        }
        return last;
    }

    static int DrawSlot(const Table& table) { return SlotAt(table, Random::inst().Value()); }
};

} // namespace mirvel
