#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The object snaps onto the target, but only when the obstacles are out of the way.
class LevelScript_24 : public LevelScript {
public:
    ObjectRef _target;
    ObjectRef _objectRight;
    float _maxDistance = 0.5f;
    std::vector<ObjectRef> _listAnswer; // The obstacles.

private:
    static constexpr float CLEARANCE = 1;

    void Step() override {
        const auto isInTheWay = [this](const ObjectRef& obstacle) {
            return std::min(Distance(obstacle, _target), Distance(obstacle, _objectRight)) <= CLEARANCE;
        };
        if (Input::pointerReleased() && Distance(_objectRight, _target) <= _maxDistance)
            _isDone = std::ranges::none_of(_listAnswer, isInTheWay);
        if (_isDone && SnapOnto(_objectRight, _target))
            Right();
    }

    bool _isDone = false;
};

} // namespace mirvel::teaser
