/*
 * Checks which roulette slot a roll falls into.
 */
#include <gtest/gtest.h>

#include "progression/model/roulette/RouletteDefine.h"

namespace mirvel {
namespace {

// The upper edge belongs to the slot: 0.3 is still slot 0, 0.301 is slot 1. A roll past 1 gets the
// last slot.
TEST(Roulette, LandsOnTheSlotWhoseShareHoldsTheRoll) {
    for (const auto& [roll, slot] : {std::pair(0.0f, 0), {0.3f, 0}, {0.301f, 1}, {0.87f, 4}, {1.0f, 5}, {1.01f, 5}})
        EXPECT_EQ(RouletteDefine::SlotAt(RouletteDefine::REWARD_LIST2, roll), slot) << roll;
}

} // namespace
} // namespace mirvel
