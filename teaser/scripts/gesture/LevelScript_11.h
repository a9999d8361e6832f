/*
 * Hides the chick and draws one chicken at random, then waits for a fast drag of that one before
 * letting the chick run.
 */
#pragma once

#include "engine/core/Random.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Shaking the right chicken, a random one, lets out the chick, which runs to the other side.
class LevelScript_11 : public LevelScript {
public:
    std::vector<ObjectRef> _chickens;
    ObjectRef _chick;

private:
    static constexpr float SHAKING_SPEED = 5;
    static constexpr float RUN_TO_Y = -1;
    static constexpr float RUN_SHARE = 0.1f;

    void OnStart() override {
        _chick->SetActive(false);
        if (Require(!_chickens.empty(), "a chicken"))
            _idRight = Random::inst().Range(0, static_cast<int>(_chickens.size()));
    }

    void Step() override {
        const SceneObject* mother = _chickens[_idRight];
        // Only while the chick is hidden, or more shaking would put it back at its mother in the
        // middle of its run.
        if (game().GetSpeedMouseDrag() > SHAKING_SPEED && game()._curentObject == mother && !_chick->activeSelf()) {
            _chick->SetActive(true);
            _chick->SetPosition(mother->position());
            // The x is mirrored: a mother at 1.5 sends the chick to -1.5.
            _tempPos = {-mother->position().x, RUN_TO_Y};
        }
        if (_chick->activeSelf())
            MoveToward(_chick, _tempPos, RUN_SHARE);
    }

    // Index into _chickens, drawn once in OnStart.
    int _idRight = 0;
    Vec2 _tempPos{0, 0};
};

} // namespace mirvel::teaser
