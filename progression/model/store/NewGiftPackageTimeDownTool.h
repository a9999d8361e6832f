#pragma once

#include <cstdint>
#include <string>

namespace mirvel {

enum class NewGiftWinShowState { NOSHOW, SHOW, ALREADYSHOW };

// The clock and the show state of the beginner gift, an offer that lasts 48 hours.
class NewGiftPackageTimeDownTool {
public:
    // Seconds left.
    static uint32_t ivtGiftExp();
    static bool hasExp() { return ivtGiftExp() == 0; }
    // The time left as "47:59:59".
    static std::string TimeLeftText();

    static NewGiftWinShowState GetShowState();
    static void SetShowState(NewGiftWinShowState state);
    static bool NeedShowGift();
    // The game entry's chance to raise the offer. The offer is switched off, so it opens nothing.
    static void CheckAutoOpen() {}

private:
    static inline uint32_t giftExpUtc = 0; // 0 until first asked for.
};

} // namespace mirvel
