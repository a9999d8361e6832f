#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Changes a riddle's picture at the moment it is solved, so that the player sees what the answer did.
class Finale : public LevelScript {
public:
    std::vector<ObjectRef> leaving;
    std::vector<ObjectRef> entering;

private:
    bool isOver() const override { return false; }

    void Step() override {
        if (!game()._checkComplete)
            return;
        for (const ObjectRef& prop : leaving)
            prop->SetActive(false);
        for (const ObjectRef& prop : entering)
            prop->SetActive(true);
        SetEnabled(false);
    }
};

} // namespace mirvel::teaser
