#pragma once

#include <string>

namespace mirvel {

class Element;
class Transition;

// Shows a player who is stuck the way on: the reset button at first, later the hint button, and once both have been
// pressed often enough, nothing. The presses are counted in a preference, one for each game.
// A play window owns it; the parts belong to that window's frame.
class FailGuide {
public:
    static constexpr int RESET_GUIDE_COUNT = 3;
    static constexpr int TIP_GUIDE_COUNT = 5;

    struct Parts {
        std::string prefsKey;
        Element* frmGuide2 = nullptr;
        Transition* tResetGuide = nullptr;
        Transition* tTipGuide = nullptr;
    };

    FailGuide() = default;
    explicit FailGuide(Parts parts) : _parts(std::move(parts)) {}

    int count() const;
    // True once the guide will never show again, so that a game can skip its test for being stuck.
    bool isRetired() const { return count() >= TIP_GUIDE_COUNT; }

    void Show() const;
    void Hide() const;
    // Hides the guide and counts the press, unless the count has reached `limit`.
    void CountPress(int limit = TIP_GUIDE_COUNT) const;

private:
    Parts _parts;
};

} // namespace mirvel
