#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Lets the answers swap places at the start and after every wrong answer.
class RandomAnswers : public LevelScript {
public:
    ObjectRef _listAnswer; // Its children are the answers.

    // The first child always takes the last one's place; the others take the remaining places at random.
    static void RandomPos(const SceneObject& list);

protected:
    void OnStart() override { InIt(); }
    void Step() override;
    void InIt() { RandomPos(*_listAnswer); }
};

} // namespace mirvel::teaser
