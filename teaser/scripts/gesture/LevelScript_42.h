#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right when the object is swiped.
class LevelScript_42 : public LevelScript {
public:
    ObjectRef _objectDone;

private:
    static constexpr float SWIPING_SPEED = 1;

    void Step() override {
        if (IsDraggedFaster(_objectDone, SWIPING_SPEED))
            Right();
    }
};

} // namespace mirvel::teaser
