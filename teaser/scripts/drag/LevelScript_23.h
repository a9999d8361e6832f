#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The piggy bank can be picked, and so broken, once three coins have gone into its slot.
class LevelScript_23 : public LevelScript {
public:
    ObjectRef _piggy; // Its collider starts disabled.
    Sprite _piggyBroken;

private:
    static constexpr int COINS = 3;
    static constexpr float SLOT_REACH = 0.5f;

    void OnStart() override { _sizeY = SpriteOf(_piggy).sprite.size().y / 2; }

    void Step() override {
        if (Input::pointerPressed())
            _objectSelected = GameControllers::ChooseObject();
        if (!Input::pointerReleased() || !_objectSelected)
            return;
        if (_objectSelected == _piggy) {
            SpriteOf(_piggy).sprite = _piggyBroken;
        } else if (Distance(_objectSelected, _piggy->position() + Vec2(0, _sizeY)) <= SLOT_REACH) {
            _objectSelected->Destroy();
            if (++_countCoin >= COINS)
                _piggy->Get<BoxCollider>()->SetEnabled(true);
        }
    }

    ObjectRef _objectSelected;
    float _sizeY = 0;
    int _countCoin = 0;
};

} // namespace mirvel::teaser
