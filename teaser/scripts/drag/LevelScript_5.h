#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right when the square is let go partly outside the play area.
class LevelScript_5 : public LevelScript {
public:
    ObjectRef _square;

private:
    static constexpr Vec2 HALF_AREA{3, 5};

    void OnStart() override { _halfSize = SpriteOf(_square).sprite.size() / 2.0f; }

    void Step() override {
        const Vec2 reach = _halfSize + glm::abs(_square->position());
        if (Input::pointerReleased() && (reach.x > HALF_AREA.x || reach.y > HALF_AREA.y))
            Right();
    }

    Vec2 _halfSize{0, 0};
};

} // namespace mirvel::teaser
