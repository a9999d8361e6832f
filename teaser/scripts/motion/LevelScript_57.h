#pragma once

#include "engine/input/Motion.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// With the phone on its left side the object rolls away, unless it is held: then what it hides rolls out.
class LevelScript_57 : public LevelScript {
public:
    ObjectRef _objectCanDrag; // It saves its position.
    ObjectRef _objectDone;
    Vec2 _posTarget{-2, 0};

private:
    static constexpr float ROLL_SHARE = 0.2f;
    static constexpr float ARRIVED = 0.5f;
    static constexpr float PAUSE_SECONDS = 1;

    void Step() override {
        if (_isDone || Motion::orientation() != DeviceOrientation::LandscapeLeft)
            return;
        const bool held = IsHeld(_objectCanDrag);
        const ObjectRef& rolling = held ? _objectDone : _objectCanDrag;
        rolling->SetActive(true);
        _isDone = Distance(rolling, _posTarget) <= ARRIVED;
        if (!_isDone)
            return MoveToward(rolling, _posTarget, ROLL_SHARE);
        if (held)
            return Right();
        Wrong();
        _objectCanDrag->SetPosition(AnswerOf(_objectCanDrag)._tempPos);
        Invoke({this, &LevelScript_57::Ok}, PAUSE_SECONDS);
    }

    void Ok() { _isDone = false; }

    bool _isDone = false;
};

} // namespace mirvel::teaser
