/*
 * Waits for a long hold, then shows the button and makes the copy, whose existence switches Step
 * over to Split.
 */
#include "teaser/scripts/gesture/LevelScript_74.h"

namespace mirvel::teaser {
namespace {

constexpr float LONG_PRESS_SECONDS = 1;
constexpr Vec2 SPREAD{1, 0};
constexpr float APART = 1.8f;

} // namespace

void LevelScript_74::WaitForLongPress() {
    // Letting go sets the time back to 0, so the hold has to be unbroken.
    _time = IsHeld(_objectDone) ? _time + Time::delta() : 0;
    if (_time < LONG_PRESS_SECONDS)
        return;
    _buttonShow->SetActive(true);
    _tempPos = _objectDone->position();
    _copy = &object().CreateChild(_objectDone->name + "Copy");
    _copy->SetPosition(_tempPos);
    _copy->localRotation = _objectDone->localRotation;
    _copy->Add<SpriteRenderer>().sprite = SpriteOf(_objectDone).sprite;
}

void LevelScript_74::Split() {
    if (!IsCurrent(_buttonShow))
        return;
    MoveToward(_objectDone, _tempPos + SPREAD, Time::delta());
    MoveToward(_copy, _tempPos - SPREAD, Time::delta());
    // The two goals lie 2 apart, so 1.8 is met shortly before both objects arrive.
    if (Distance(_objectDone, _copy) >= APART) {
        game()._checkDone = true;
        Right();
    }
}

} // namespace mirvel::teaser
