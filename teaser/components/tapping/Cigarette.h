#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The sprite of its own object fades with each press on its collider. Fading it away is right.
class Cigarette : public LevelScript {
private:
    static constexpr float ALPHA_STEP = 0.2f;

    void OnStart() override {
        _spriteRenderer = object().Get<SpriteRenderer>();
        auto* collider = object().Get<BoxCollider>();
        if (!Require(_spriteRenderer && collider, "a sprite and a collider"))
            return;
        _valueA = _spriteRenderer->color.a;
        collider->onPress.Add({this, &Cigarette::OnPress});
        collider->onRelease.Add({this, &Cigarette::OnRelease});
    }

    void OnPress() { _spriteRenderer->color.a = _valueA -= ALPHA_STEP; }

    void OnRelease() {
        if (_valueA < ALPHA_STEP)
            Right();
    }

    Weak<SpriteRenderer> _spriteRenderer;
    float _valueA = 1;
};

} // namespace mirvel::teaser
