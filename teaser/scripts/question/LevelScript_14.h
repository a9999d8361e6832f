/*
 * Switches CheckClickUiRight on at the start and off again once the game reports completion, which
 * is also when the script counts as over.
 */
#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The question's text is the answer.
class LevelScript_14 : public LevelScript {
private:
    void OnStart() override { ui().CheckClickUiRight(true); }
    bool isOver() const override { return _checkDone; }

    void Step() override {
        _checkDone = game()._checkComplete;
        if (_checkDone)
            ui().CheckClickUiRight(false);
    }

    bool _checkDone = false;
};

} // namespace mirvel::teaser
