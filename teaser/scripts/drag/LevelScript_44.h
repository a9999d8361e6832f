#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The object becomes the right answer once what hides it has been moved.
class LevelScript_44 : public LevelScript {
public:
    ObjectRef _objectDone;
    ObjectRef _objectBlind;

private:
    static constexpr float MOVED = 0.5f;

    void OnStart() override { _tempPos = _objectBlind->position(); }

    void Step() override {
        if (IsAnythingReleased() && Distance(_objectBlind, _tempPos) > MOVED)
            AnswerOf(_objectDone)._isRight = true;
    }

    Vec2 _tempPos{0, 0};
};

} // namespace mirvel::teaser
