#pragma once

#include "teaser/pads/RandomAnswers.h"

namespace mirvel::teaser {

// The box swallows what is dropped at it, one thing at a time, and wants the question too. Nothing is shuffled.
class LevelScript_37 : public RandomAnswers {
public:
    ObjectRef _theBox;

private:
    void OnStart() override { ui().CanDrag_TxtQuestion(true); }
    void Step() override;
    void Select();
    void Swallow();

    ObjectRef _selection;
    int _count = 0;
};

} // namespace mirvel::teaser
