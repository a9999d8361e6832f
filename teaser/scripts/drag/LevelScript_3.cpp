/*
 * Turns a press into a lift and a release into a drop, then grows the survivor of a merge a little
 * each frame. Drop tries the chosen object against the children of _listobject. UpdateScale joins
 * the first pair that is close enough, leaving the survivor in _currentObject and its goal in
 * _valueScale, which Step reads.
 */
#include "teaser/scripts/drag/LevelScript_3.h"

namespace mirvel::teaser {
namespace {

constexpr int LIFT_ORDER = 5;
constexpr float MERGE_DISTANCE = 1.5f;
constexpr float ABSORBED_SHARE = 1.0f / 3;
constexpr float GROWTH_SHARE = 0.1f;

} // namespace

void LevelScript_3::Step() {
    if (Input::pointerPressed())
        Lift();
    if (Input::pointerReleased())
        Drop();
    if (_isup && _currentObject && _currentObject->localScale.x < _valueScale)
        _currentObject->localScale = Lerp(_currentObject->localScale, Vec2(_valueScale), GROWTH_SHARE);
}

void LevelScript_3::Lift() {
    _isup = false;
    _currentObject = GameControllers::ChooseObject();
    if (!_currentObject)
        return;
    if (_listobject->childCount() == 1)
        AnswerOf(_currentObject)._isRight = true;
    else
        SpriteOf(_currentObject).sortingOrder += LIFT_ORDER;
}

void LevelScript_3::Drop() {
    if (_currentObject)
        SpriteOf(_currentObject).sortingOrder -= LIFT_ORDER;
    _currentObject = GameControllers::ChooseObject();
    _isup = true;
    if (!_currentObject || _listobject->childCount() <= 1)
        return;
    for (SceneObject* blob : _listobject->children()) {
        // Stop at the first merge: another call would set _valueScale back to 0 and lose the
        // survivor's goal.
        if (UpdateScale(*_currentObject, *blob, MERGE_DISTANCE))
            return;
    }
}

bool LevelScript_3::UpdateScale(SceneObject& sel, SceneObject& target, float minDistance) {
    _valueScale = 0;
    if (&sel == &target || Distance(&sel, &target) > minDistance)
        return false;
    // On equal sizes the dropped one is absorbed.
    const bool selSurvives = sel.localScale.x > target.localScale.x;
    SceneObject& absorbed = selSurvives ? target : sel;
    _currentObject = selSurvives ? &sel : &target;
    // Sizes 1.2 and 0.9 give 1.2 + 0.9 / 3 = 1.5.
    _valueScale = _currentObject->localScale.x + absorbed.localScale.x * ABSORBED_SHARE;
    absorbed.Destroy();
    return true;
}

} // namespace mirvel::teaser
