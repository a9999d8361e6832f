#pragma once

#include "UI/Common/FailGuide.h"

namespace mirvel::UI::Common {

// Shows a player who is stuck the way on: the reset button at first, later the hint button, and once both have been
// pressed often enough, nothing. The play window says when the player is stuck and which presses count.
class UIFailGuide : public UIFailGuideFields {
public:
    static constexpr int RESET_GUIDE_COUNT = 3;
    static constexpr int TIP_GUIDE_COUNT = 5;

    // The preference that counts the presses; each game has its own.
    std::string prefsKey;

    int count() const;
    // True once the guide will never show again, so that a game can skip its test for being stuck.
    bool isRetired() const { return count() >= TIP_GUIDE_COUNT; }

    void Show();
    void Hide();
    // Hides the guide and counts the press, unless the count has reached `limit`.
    void CountPress(int limit = TIP_GUIDE_COUNT);
};

} // namespace mirvel::UI::Common
