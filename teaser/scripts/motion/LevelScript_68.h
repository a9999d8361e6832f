/*
 * Polls the shared ShakeControl, shows the stars at the first shake and reports the win after a
 * short delay.
 */
#pragma once

#include "teaser/play/ShakeControl.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A shake brings out the stars.
class LevelScript_68 : public LevelScript {
public:
    ObjectRef _listStars;

private:
    static constexpr float ADMIRE_SECONDS = 0.5f;

    // Over from the shake on, although Right follows only half a second later.
    bool isOver() const override { return _checkDone; }

    void Step() override {
        ShakeControl::Instance->CheckShake();
        _checkDone = ShakeControl::Instance->_checkShake;
        if (!_checkDone)
            return;
        _listStars->SetActive(true);
        Invoke({this, &LevelScript_68::Done}, ADMIRE_SECONDS);
    }

    void Done() { Right(); }

    bool _checkDone = false;
};

} // namespace mirvel::teaser
