#pragma once

#include "engine/input/Motion.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right when the phone lies on its left side.
class LevelScript_49 : public LevelScript {
private:
    void Step() override {
        if (Motion::orientation() == DeviceOrientation::LandscapeLeft)
            Right();
    }
};

} // namespace mirvel::teaser
