/*
 * Looks up the object's animator on creation, then polls it each update and stops it once the clip
 * has run its full length.
 */
#include "framework/effects/LineShakeAnimatorController.h"

#include "engine/scene/SceneObject.h"

namespace mirvel {

void LineShakeAnimatorController::Play(std::string_view stateName) {
    if (_animator)
        _animator->Play(stateName);
}

void LineShakeAnimatorController::Stop() {
    if (_animator)
        _animator->Stop();
    // Reported for an early stop too, and even without an animator.
    onPlayComplete();
}

void LineShakeAnimatorController::OnCreate() {
    _animator = object().Get<Animator>();
}

void LineShakeAnimatorController::OnUpdate() {
    if (_animator && _animator->normalizedTime() >= 1)
        Stop();
}

} // namespace mirvel
