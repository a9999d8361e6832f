#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The butterfly becomes the right answer once the question has been dragged below it.
class LevelScript_28 : public LevelScript {
public:
    ObjectRef _butterfly;

private:
    static constexpr float MARGIN = 0.5f;

    void OnStart() override { ui().CanDrag_TxtQuestion(true); }

    void Step() override {
        if (Input::pointerReleased() && ui().questionInWorld().y < _butterfly->position().y - MARGIN)
            AnswerOf(_butterfly)._isRight = true;
    }
};

} // namespace mirvel::teaser
