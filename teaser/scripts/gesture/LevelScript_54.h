#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A second of rubbing brings out the prize, and touching that is right.
class LevelScript_54 : public LevelScript {
public:
    ObjectRef _objectCanDrag;
    ObjectRef _objectDone;

private:
    void Step() override {
        if (_timeCount > 0) {
            if (IsDraggedFaster(_objectCanDrag, RUBBING_SPEED))
                _timeCount -= Time::delta();
            _objectDone->SetActive(_timeCount <= 0);
        } else if (IsCurrent(_objectDone)) {
            Right();
        }
    }

    float _timeCount = 1;
};

} // namespace mirvel::teaser
