#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The owl wakes when the sun is let go below the horizon.
class LevelScript_8 : public LevelScript {
public:
    static constexpr float HORIZON = -5; // In the space of the sun's parent.

    ObjectRef _theSun;
    ObjectRef _owl;
    Sprite _spriteWake;

private:
    void Step() override {
        if (!Input::pointerReleased() || _theSun->localPosition.y >= HORIZON)
            return;
        SpriteOf(_owl).sprite = _spriteWake;
        Right();
    }
};

} // namespace mirvel::teaser
