#pragma once

#include "UI/Lobby/WheelFrame.h"

namespace mirvel::UI::Lobby {

// The wheel of all three prize-wheel screens.
class UIWheelFrame : public UIWheelFrameFields {
public:
    static constexpr float VIDEO_SPIN_DELAY_SECONDS = 1;

    // Turns to the slot, rests a moment, then calls back; never, if the frame is disposed first.
    void Spin(int slot, float delaySeconds, Action onResult);

protected:
    void ConstructFromXML() override;
};

} // namespace mirvel::UI::Lobby
