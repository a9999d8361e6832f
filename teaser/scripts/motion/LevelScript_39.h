#pragma once

#include "engine/input/Motion.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The key falls out when the phone is upside down. Near the lock it slides in.
class LevelScript_39 : public LevelScript {
public:
    ObjectRef _key;
    ObjectRef _lock;

private:
    static constexpr float REACH = 1;
    static constexpr float UNLOCKED = 0.1f;

    void Step() override {
        if (!_key->activeSelf())
            return _key->SetActive(Motion::orientation() == DeviceOrientation::PortraitUpsideDown);
        if (Distance(_key, _lock) <= REACH)
            MoveToward(_key, _lock->position(), Time::delta());
        if (Distance(_key, _lock) <= UNLOCKED)
            Right();
    }
};

} // namespace mirvel::teaser
