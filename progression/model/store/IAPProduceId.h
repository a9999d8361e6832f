/*
 * Gathers the store's product id strings as compile-time constants, with no state and nothing to
 * construct. A constant's name does not always mirror its string: GOLD_GIFT_660 ends in "newbie",
 * while GOLD_GIFT_6601 ends in "newgift660".
 */
#pragma once

namespace mirvel {

// The ids under which the store knows our products.
struct IAPProduceId {
    static constexpr const char* GOLD_120 = "com.zorvane.app.mirvel.coin120";
    static constexpr const char* GOLD_360 = "com.zorvane.app.mirvel.coin360";
    static constexpr const char* GOLD_660 = "com.zorvane.app.mirvel.coin660";
    static constexpr const char* GOLD_1440 = "com.zorvane.app.mirvel.coin1440";
    static constexpr const char* GOLD_3120 = "com.zorvane.app.mirvel.coin3120";
    static constexpr const char* GOLD_GIFT_660 = "com.zorvane.app.mirvel.newbie";
    static constexpr const char* GOLD_GIFT_6601 = "com.zorvane.app.mirvel.newgift660";
    // Differs from the next id only by the final "s"; as text the two never match.
    static constexpr const char* REMOVE_ADS = "com.zorvane.app.mirvel.removeads";
    static constexpr const char* REMOVE_ADS1 = "com.zorvane.app.mirvel.removead";
};

} // namespace mirvel
