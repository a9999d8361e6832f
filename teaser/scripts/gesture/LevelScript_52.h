/*
 * Counts down only while the object is dragged fast enough, and lowers its alpha by one step
 * whenever the count runs out.
 */
#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Rubbing fades a stain, a step at a time, until it is gone.
class LevelScript_52 : public LevelScript {
public:
    ObjectRef _objectCanCleanUp;

private:
    static constexpr float STEP_SECONDS = 0.5f;
    static constexpr float ALPHA_STEP = 0.2f;

    void OnStart() override { _valueA = SpriteOf(_objectCanCleanUp).color.a; }

    void Step() override {
        if (IsDraggedFaster(_objectCanCleanUp, RUBBING_SPEED))
            _timeCount -= Time::delta();
        if (_timeCount <= 0) {
            _timeCount = STEP_SECONDS;
            SpriteOf(_objectCanCleanUp).color.a = _valueA -= ALPHA_STEP;
        }
        // Less than a step left counts as gone. An alpha of 0.5 goes to 0.3 and then 0.1, so two
        // steps are enough.
        if (_valueA < ALPHA_STEP)
            Right();
    }

    float _timeCount = STEP_SECONDS;
    float _valueA = 1;
};

} // namespace mirvel::teaser
