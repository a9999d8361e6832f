#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right after four presses within a second. Slower ones start the count again.
class LevelScript_59 : public LevelScript {
public:
    ObjectRef _objectDone;

private:
    static constexpr int PRESSES = 4;
    static constexpr float WITHIN_SECONDS = 1;

    void Step() override {
        if (IsPressed(_objectDone))
            ++_count;
        if (_count > 0)
            _time += Time::delta();
        if (_count < PRESSES)
            return;
        if (_time < WITHIN_SECONDS)
            Right();
        _count = 0;
        _time = 0;
    }

    int _count = 0;
    float _time = 0;
};

} // namespace mirvel::teaser
