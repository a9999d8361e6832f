/*
 * Measures the distance when the pointer is released, then moves the object onto the target frame
 * by frame and reports the right answer once it is there.
 */
#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The right object, dropped near the target, snaps onto it.
class LevelScript_17 : public LevelScript {
public:
    ObjectRef _target;
    ObjectRef _objectRight;
    float _maxDistance = 0.5f;

private:
    void Step() override {
        if (Input::pointerReleased() && Distance(_objectRight, _target) <= _maxDistance) {
            // Left set, this would make the object jump back instead of staying for the snap.
            AnswerOf(_objectRight)._isSavePos = false;
            _isDone = game()._checkDone = true;
        }
        if (_isDone && SnapOnto(_objectRight, _target))
            Right(_objectRight->position());
    }

    bool _isDone = false;
};

} // namespace mirvel::teaser
