/*
 * Turns pointer input into drags, scaling and answers for one object, through the shared
 * controller. An update does nothing unless this object is the current one; then a held pointer
 * drags or scales it, and a release may judge it, send it back or let it glide.
 */
#include "teaser/play/AnswerManagers.h"

#include "engine/input/Touches.h"
#include "teaser/play/GameControllers.h"

namespace mirvel::teaser {
namespace {

constexpr Vec2 PLAY_AREA_LEAST{-2.5f, -5};
constexpr Vec2 PLAY_AREA_MOST{2.5f, 4};
constexpr float GLIDE_REACH = 2;
constexpr float GLIDE_SHARE = 0.1f;

} // namespace

void AnswerManagers::OnStart() {
    if (_isSavePos)
        _tempPos = object().position();
}

void AnswerManagers::OnUpdate() {
    GameControllers& game = *GameControllers::Instance;
    if (game._checkComplete || game._checkDone || !game._curentObject || game._curentObject->name != object().name)
        return;
    if (Input::pointerHeld()) {
        _isTouchUp = false;
        MouseDrag();
    }
    if (Input::pointerReleased()) {
        _isTouchUp = true;
        MouseUp();
        if (_isSavePos) {
            game.EffectCheck(false);
            object().SetPosition(_tempPos);
        }
    }
    // The flag lasts from the release to the next hold, so the glide goes on over several updates
    // while the object stays current.
    if (_isTouchUp && _isDragToTarget && Distance(&object(), _posTarget) < GLIDE_REACH)
        MoveToward(&object(), _posTarget, GLIDE_SHARE);
}

void AnswerManagers::MouseDrag() {
    if (_canDrag && !GameControllers::Instance->_stopDrag) {
        GameControllers::Instance->DragObject(&object());
        if (_limitDrag)
            LimitDrag(PLAY_AREA_LEAST, PLAY_AREA_MOST);
    }
    if (_canScale)
        GameControllers::ScaleControl(object(), _minScale, _maxScale);
}

void AnswerManagers::LimitDrag(Vec2 least, Vec2 most) {
    // Each axis is limited on its own: (3, 1) becomes (2.5, 1).
    object().SetPosition(glm::clamp(object().position(), least, most));
}

void AnswerManagers::MouseUp() {
    // A release during a pinch is no answer.
    if (Touches::count() <= 1 && _canCheck)
        GameControllers::Instance->TouchUp(_isRight, object().position());
}

} // namespace mirvel::teaser
