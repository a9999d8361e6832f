/*
 * Waits for the drop, then moves the object a little each frame towards a point fixed at the
 * start, 2 to the left of the target and 1 above it, and reports the right answer within 0.5 of
 * that point.
 */
#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The right object, dropped at the target, drifts off up and to the left of it.
class LevelScript_16 : public LevelScript {
public:
    ObjectRef _target;
    ObjectRef _objectRight;

private:
    static constexpr Vec2 DRIFT{-2, 1};
    static constexpr float REACH = 1;
    static constexpr float ARRIVED = 0.5f;

    void OnStart() override { _tempPos = _target->position() + DRIFT; }

    void Step() override {
        AnswerManagers& answer = AnswerOf(_objectRight);
        // The object must still have _isSavePos set, as Returning does. Clearing it below keeps a
        // later release from counting as a second drop.
        if (IsReleased(_objectRight) && answer._isSavePos && Distance(_objectRight, _target) <= REACH) {
            answer._isSavePos = false;
            _checkDone = game()._stopDrag = game()._checkDone = true;
        }
        if (!_checkDone)
            return;
        MoveToward(_objectRight, _tempPos, Time::delta());
        if (Distance(_objectRight, _tempPos) <= ARRIVED)
            Right();
    }

    Vec2 _tempPos{0, 0};
    bool _checkDone = false;
};

} // namespace mirvel::teaser
