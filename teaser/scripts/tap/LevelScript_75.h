#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A light runs along the bulbs. Stopping it on the third, where it hardly rests, is right.
class LevelScript_75 : public LevelScript {
public:
    std::vector<ObjectRef> _arrBulb;
    ObjectRef _bulbDone; // The light.
    ObjectRef _buttonStart;

private:
    void OnStart() override;
    bool isOver() const override { return game()._checkDone; }
    void Step() override;
    void Flicker();

    int _count = 0; // The bulb that comes next.
    float _time = 0;
    bool _running = false;
};

} // namespace mirvel::teaser
