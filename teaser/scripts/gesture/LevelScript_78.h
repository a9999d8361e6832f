#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// An arrow, drawn pointing right, follows the pointer while held. Letting it go pointing left is right.
class LevelScript_78 : public LevelScript {
public:
    ObjectRef _objectDone;

private:
    static constexpr float LEFT_DEGREES = 180;
    static constexpr float TOLERANCE_DEGREES = 5;

    void Step() override {
        float& angle = _objectDone->localRotation; // From 0 to 360.
        if (IsHeld(_objectDone)) {
            const Vec2 aim = PointerInWorld() - _objectDone->position();
            angle = std::fmod(Degrees(std::atan2(aim.y, aim.x)) + 360, 360.0f);
        }
        if (Input::pointerReleased() && std::abs(angle - LEFT_DEGREES) < TOLERANCE_DEGREES) {
            game()._checkDone = true;
            Right();
        }
    }
};

} // namespace mirvel::teaser
