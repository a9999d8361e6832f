#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right when the boat has been stretched as far as it goes.
class LevelScript_35 : public LevelScript {
public:
    ObjectRef _Boat;

private:
    void Step() override {
        if (_Boat->localScale.x >= AnswerOf(_Boat)._maxScale)
            Right();
    }
};

} // namespace mirvel::teaser
