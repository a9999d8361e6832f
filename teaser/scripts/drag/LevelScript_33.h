#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// With the clouds gone the sun melts the ice, and the car, once tapped, drives through.
class LevelScript_33 : public LevelScript {
public:
    ObjectRef _theSun;
    std::vector<ObjectRef> _arrCloud;
    ObjectRef _ice;
    ObjectRef _Car;

private:
    void OnStart() override;
    void Step() override;
    void InitLevel();
    void Melt();
    void Drive();

    std::vector<std::pair<ObjectRef, Vec2>> _starts;
    bool _checkDone = false; // The sky is clear.
    bool _canMove = false;
};

} // namespace mirvel::teaser
