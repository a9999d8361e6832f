/*
 * Polls the shared ShakeControl and accepts a shake only while the device is in portrait.
 */
#pragma once

#include "teaser/play/ShakeControl.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right when the phone is shaken upright.
class LevelScript_31 : public LevelScript {
private:
    bool isOver() const override { return false; }

    void Step() override {
        ShakeControl& shake = *ShakeControl::Instance;
        // The flag lives on the shared instance, so it is cleared after the win and does not
        // linger there.
        if (game()._checkComplete)
            shake._checkShake = false;
        else if (shake._checkShake && Motion::orientation() == DeviceOrientation::Portrait)
            Right();
        else
            shake.CheckShake();
    }
};

} // namespace mirvel::teaser
