#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right when a finger rests on each end of the wire.
class WireConnection : public LevelScript {
public:
    ObjectRef _firstWire;
    ObjectRef _secondWire;

private:
    void OnStart() override {
        _posFirst = _firstWire->position();
        _posSecond = _secondWire->position();
    }

    void Step() override {
        if (Input::pointerHeld() && AreBothTouched(_posFirst, _posSecond))
            Right();
    }

    Vec2 _posFirst{0, 0};
    Vec2 _posSecond{0, 0};
};

} // namespace mirvel::teaser
