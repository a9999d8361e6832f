#pragma once

#include "engine/widgets/Button.h"

namespace mirvel {

// Goes on a widgets::Button, and switches the ad layer's debug mode at every so many taps of it.
class DebugModeBtn : public Behaviour {
public:
    static constexpr int needClickTime = 10;

    int currentClickTime = 0;
    Weak<widgets::Button> button;

    void ClickOne();

protected:
    void OnStart() override;
};

} // namespace mirvel
