#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A long press brings up a button, and that splits the object in two.
class LevelScript_74 : public LevelScript {
public:
    ObjectRef _objectDone;
    ObjectRef _buttonShow;

private:
    bool isOver() const override { return game()._checkDone; }
    void Step() override { _copy ? Split() : WaitForLongPress(); }
    void WaitForLongPress();
    void Split();

    ObjectRef _copy;
    Vec2 _tempPos{0, 0};
    float _time = 0;
};

} // namespace mirvel::teaser
