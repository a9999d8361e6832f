#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A white object reddens for as long as it is held. The time adds up over several holds.
class LevelScript_58 : public LevelScript {
public:
    ObjectRef _objectDone;

private:
    static constexpr float SECONDS_TO_PURE_RED = 5;
    static constexpr float RED_ENOUGH = 0.1f;

    void Step() override {
        if (IsHeld(_objectDone)) {
            _value -= Time::delta() / SECONDS_TO_PURE_RED;
            SpriteOf(_objectDone).color = {1, _value, _value};
        }
        if (Input::pointerReleased())
            SpriteOf(_objectDone).color = Color::White();
        if (_value <= RED_ENOUGH)
            Right();
    }

    float _value = 1;
};

} // namespace mirvel::teaser
